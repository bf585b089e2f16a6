/*
 * Builds the main toolbar: nine actions with their captions under 32-pixel pictures, split by two
 * separators. Each action and its button carry the item's name, so the main window can tell clicks
 * apart by objectName. Open, save and print start disabled, and the main window enables them
 * later.
 */
#include "ToolbarMain.h"

#include "ToolbarIcons.h"

#include <QAction>
#include <QToolButton>

namespace {

QAction *addButton(ToolbarMain *bar, const QString &name, const QString &caption,
                   const QString &helpTag, const QPixmap &icon, bool enabled)
{
    auto *a = new QAction(caption, bar);
    a->setObjectName(name);
    a->setEnabled(enabled);
    // An empty help tag means no tooltip at all, not the caption.
    a->setToolTip(helpTag);
    // A null picture, from a missing or unreadable file, leaves the button with its caption only.
    if (!icon.isNull())
        a->setIcon(QIcon(icon));
    bar->addAction(a);
    // widgetForAction gives the button the toolbar made for the action just added. It gets the
    // same name and the caption as its accessible name, so it can be found like the action.
    if (QWidget *button = bar->widgetForAction(a)) {
        button->setObjectName(name);
        button->setAccessibleName(caption);
        if (helpTag.isEmpty()) {
            // The button copies the action's tooltip, which falls back on the
            // caption, again at every change of the action (enabling
            // included): clear it each time.
            button->setToolTip(QString());
            QObject::connect(a, &QAction::changed, button, [button] { button->setToolTip(QString()); });
        }
    }
    return a;
}

QAction *addSeparatorItem(ToolbarMain *bar, const QString &name)
{
    QAction *a = bar->addSeparator();
    a->setObjectName(name);
    a->setText(QStringLiteral("Sans_titre"));
    return a;
}

} // namespace

ToolbarMain::ToolbarMain(QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("ToolbarMain1"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));

    using namespace ToolbarIcons;
    // These four get an empty help tag, so they show no tooltip; only age, stopwatch and help have
    // one.
    ToolCalepin = addButton(this, "ToolCalepin", "Editeur", "", Editeur1(), true);
    ToolOpen = addButton(this, "ToolOpen", "Ouvrir", "", Ouvrir(), false);
    ToolSave = addButton(this, "ToolSave", "Sauver", "", Save(), false);
    ToolPrinter = addButton(this, "ToolPrinter", "Imprimer", "", Imprimer(), false);
    ToolItem4 = addSeparatorItem(this, "ToolItem4");
    ToolQCM = addButton(this, "ToolQCM", "QCM", "", QCM1(), true);
    ToolZERI = addButton(this, "ToolZERI", "Dictée", "", Dictee(), true);
    ToolAge = addButton(this, "ToolAge", "Age", "Calculer un âge", Age(), true);
    ToolChrono = addButton(this, "ToolChrono", "Chrono", "Chronomètre", Chrono1(), true);
    ToolItem5 = addSeparatorItem(this, "ToolItem5");
    ToolAide = addButton(this, "ToolAide", "Aide", "Aide en ligne", Aide(), true);
}

void ToolbarMain::setDocumentItemsEnabled(bool open, bool save, bool print)
{
    ToolOpen->setEnabled(open);
    ToolSave->setEnabled(save);
    ToolPrinter->setEnabled(print);
}
