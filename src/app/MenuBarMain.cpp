#include "MenuBarMain.h"

#include "ShowAndWait.h"
#include "VxWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>

namespace {

using Kind = MenuBarMain::Kind;

QKeySequence toKeySequence(const QString &shortcut)
{
    if (shortcut.isEmpty())
        return {};
    QString s = shortcut;
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence(s);
}

bool isStandardEditItem(const QString &name)
{
    static const QStringList items = {QStringLiteral("EditUndo"), QStringLiteral("EditCut"),
                                      QStringLiteral("EditCopy"), QStringLiteral("EditPaste"),
                                      QStringLiteral("EditClear"), QStringLiteral("EditSelectAll")};
    return items.contains(name);
}

// The standard Edition commands of the focused text field.
void runStandardEdit(const QString &name)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    if (name == QLatin1String("EditClear")) {
        if (auto *te = qobject_cast<QTextEdit *>(focus)) {
            if (!te->isReadOnly())
                te->textCursor().removeSelectedText();
        } else if (auto *pe = qobject_cast<QPlainTextEdit *>(focus)) {
            if (!pe->isReadOnly())
                pe->textCursor().removeSelectedText();
        } else if (auto *le = qobject_cast<QLineEdit *>(focus)) {
            if (le->hasSelectedText() && !le->isReadOnly())
                le->del();
        }
        return;
    }
    static const QHash<QString, const char *> methods = {
        {QStringLiteral("EditUndo"), "undo"},   {QStringLiteral("EditCut"), "cut"},
        {QStringLiteral("EditCopy"), "copy"},   {QStringLiteral("EditPaste"), "paste"},
        {QStringLiteral("EditSelectAll"), "selectAll"}};
    if (qobject_cast<QTextEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus)
        || qobject_cast<QLineEdit *>(focus))
        QMetaObject::invokeMethod(focus, methods.value(name));
}

// Brings the menus of the front window up to date just before a key press is
// matched against the shortcuts, so that a disabled item's shortcut does nothing.
class ShortcutEnabler : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            if (auto *w = qobject_cast<VxWindow *>(QApplication::activeWindow()))
                w->updateMenus();
        }
        return QObject::eventFilter(watched, event);
    }
};

void installShortcutEnabler()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new ShortcutEnabler(qApp));
}

} // namespace

const QList<MenuBarMain::ItemDef> &MenuBarMain::definition()
{
    static const QList<ItemDef> items = {
        {"", "FichierMenu", "&Fichier", "", Kind::Ordinary, true},
        {"FichierMenu", "FileOpen", "Ouvrir...", "Cmd+O", Kind::Ordinary, false},
        {"FichierMenu", "UntitledSeparator0", "-", "", Kind::Separator, true},
        {"FichierMenu", "FileSaveAs", "Sauvegarder sous...", "", Kind::Ordinary, false},
        {"FichierMenu", "FileSave", "Sauvegarder", "Cmd+S", Kind::Ordinary, false},
        {"FichierMenu", "UntitledSeparator", "-", "", Kind::Separator, true},
        {"FichierMenu", "FileSetup", "Mise en page...", "", Kind::Ordinary, false},
        {"FichierMenu", "FilePrint", "Imprimer...", "Cmd+P", Kind::Ordinary, false},
        {"FichierMenu", "UntitledSeparator1", "-", "", Kind::Separator, true},
        {"FichierMenu", "FileQuit", "Quitter", "Cmd+Q", Kind::Quit, true},
        {"", "EditMenu", "&Edition", "", Kind::Ordinary, true},
        {"EditMenu", "EditUndo", "Annuler", "Cmd+Z", Kind::Ordinary, true},
        {"EditMenu", "UntitledSeparator2", "-", "", Kind::Separator, true},
        {"EditMenu", "EditCut", "Couper", "Cmd+X", Kind::Ordinary, true},
        {"EditMenu", "EditCopy", "Copier", "Cmd+C", Kind::Ordinary, true},
        {"EditMenu", "EditPaste", "Coller", "Cmd+V", Kind::Ordinary, true},
        {"EditMenu", "EditClear", "Effacer", "", Kind::Ordinary, true},
        {"EditMenu", "UntitledSeparator3", "-", "", Kind::Separator, true},
        {"EditMenu", "EditFind", "Chercher...", "Cmd+F", Kind::Ordinary, false},
        {"EditMenu", "EditReplace", "Remplacer...", "Cmd+R", Kind::Ordinary, false},
        {"EditMenu", "UntitledSeparator4", "-", "", Kind::Separator, true},
        {"EditMenu", "EditSelectAll", "Tout sélectionner", "Cmd+A", Kind::Ordinary, true},
        {"", "MenuOptions", "&Outils", "", Kind::Ordinary, true},
        {"MenuOptions", "OptionsQCM", "QCM...", "", Kind::Ordinary, true},
        {"MenuOptions", "OptionsZOZID", "Dictéé ZOZID...", "", Kind::Ordinary, true},
        {"MenuOptions", "OptionsEditeur", "Editeur...", "", Kind::Ordinary, true},
        {"MenuOptions", "OptionsChrono", "Chrono...", "", Kind::Ordinary, true},
        {"MenuOptions", "OptionsCalculAge", "Calculer Age...", "", Kind::Ordinary, true},
        {"", "AideMenu", "Aide", "", Kind::Ordinary, true},
        {"AideMenu", "AideAideenligne", "Aide en ligne...", "", Kind::Ordinary, true},
        {"AideMenu", "AideAbout", "A Propos de Vernalix...", "", Kind::ApplicationMenu, true},
    };
    return items;
}

MenuBarMain::MenuBarMain(VxWindow *owner)
    : QMenuBar(owner)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("MenuBarMain"));
    installShortcutEnabler();
    QHash<QString, QMenu *> menus;
    for (const ItemDef &def : definition()) {
        if (def.menu.isEmpty()) {
            QMenu *m = addMenu(def.caption);
            m->setObjectName(def.name);
            m->menuAction()->setObjectName(def.name);
            menus.insert(def.name, m);
            connect(m, &QMenu::aboutToShow, this, [this] {
                if (m_owner)
                    m_owner->updateMenus();
            });
            continue;
        }
        QMenu *m = menus.value(def.menu);
        QAction *a = nullptr;
        if (def.kind == Kind::Separator) {
            a = m->addSeparator();
        } else {
            a = m->addAction(def.caption);
            a->setShortcut(toKeySequence(def.shortcut));
            a->setShortcutContext(Qt::WindowShortcut);
            if (def.kind == Kind::Quit)
                a->setMenuRole(QAction::QuitRole);
            else if (def.kind == Kind::ApplicationMenu)
                a->setMenuRole(QAction::AboutRole);
            else
                a->setMenuRole(QAction::NoRole);
            const QString name = def.name;
            connect(a, &QAction::triggered, this, [this, name] { onTriggered(name); });
        }
        a->setObjectName(def.name);
    }
    applyAutomaticEnabling();
}

QAction *MenuBarMain::item(const QString &name) const
{
    for (QAction *a : findChildren<QAction *>(name)) {
        if (a->objectName() == name)
            return a;
    }
    if (QMenu *m = menu(name))
        return m->menuAction();
    return nullptr;
}

QMenu *MenuBarMain::menu(const QString &name) const
{
    return findChild<QMenu *>(name);
}

void MenuBarMain::applyAutomaticEnabling()
{
    for (const ItemDef &def : definition()) {
        if (QAction *a = item(def.name))
            a->setEnabled(def.autoEnable && canAct(def));
    }
}

// The menus, separators, the quit item and the standard Edition commands act
// in every window; any other command only where the window serves it, so
// that no item looks usable and does nothing.
bool MenuBarMain::canAct(const ItemDef &def) const
{
    if (def.menu.isEmpty() || def.kind == Kind::Separator || def.kind == Kind::Quit || isStandardEditItem(def.name))
        return true;
    return m_owner && m_owner->hasMenuHandler(def.name);
}

void MenuBarMain::popupEditMenu(QWidget *field, const QPoint &globalPos)
{
    auto *window = qobject_cast<VxWindow *>(field->window());
    if (!window || !window->menuBarMain())
        return;
    field->setFocus(Qt::PopupFocusReason);
    window->updateMenus();
    if (QMenu *m = window->menuBarMain()->menu(QStringLiteral("EditMenu")))
        m->popup(globalPos);
}

void MenuBarMain::onTriggered(const QString &name)
{
    // The item may have been triggered through a shortcut without the menu
    // being opened: act only if it is enabled for the window now.
    QPointer<VxWindow> owner = m_owner;
    if (!owner)
        return;
    owner->updateMenus();
    QAction *a = item(name);
    if (!a || !a->isEnabled())
        return;
    if (name == QLatin1String("FileQuit")) {
        quitProgram();
        return;
    }
    if (owner->runMenuHandler(name))
        return;
    if (isStandardEditItem(name))
        runStandardEdit(name);
}

bool quitProgram()
{
    if (VxWindow::appQuitting())
        return false;
    VxWindow::setAppQuitting(true);
    // No handler whose window closes here goes on before the quit is
    // settled: refused, they go on afterwards; certain, they are unwound.
    const HoldResumes hold;
    // Newest windows first, so that a document window asks before the tool
    // that showed it; the main window (no close box) is left for last. The
    // list of top-level widgets comes in no particular order: sort it.
    QList<VxWindow *> open;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *vx = qobject_cast<VxWindow *>(w);
        if (vx && !vx->isClosed() && vx->objectName() != QLatin1String("WinMain"))
            open << vx;
    }
    std::sort(open.begin(), open.end(), [](const VxWindow *a, const VxWindow *b) {
        return a->creationOrder() > b->creationOrder();
    });
    QList<QPointer<VxWindow>> windows;
    for (VxWindow *vx : open)
        windows << vx;
    for (const QPointer<VxWindow> &w : windows) {
        if (!w || w->isClosed())
            continue;
        w->close();
        if (w && !w->isClosed()) {
            VxWindow::setAppQuitting(false);
            return false;
        }
    }
    // Still quitting while Qt closes what is left (the main window among
    // them), so that no window asks again; and no handler that waited on a
    // window goes on with the program ending under it: each is unwound now,
    // while the application object and its windows still exist, since no
    // queued call runs once the event loop has returned.
    endAllWaits();
    QCoreApplication::quit();
    VxWindow::setAppQuitting(false);
    return true;
}
