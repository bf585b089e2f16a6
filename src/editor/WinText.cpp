/*
 * Builds the styled-text editor window: a formatting bar with font and size lists, bold, italic
 * and underline toggles, a colour swatch and a close button, above a rich-text field, plus the
 * menu handlers that open, save, print and search the field's document. The bar follows the field:
 * every selection, cursor or char-format change runs TextField_SelChange, which refreshes the
 * controls from the current char format, while each bar action merges a format into the selection.
 * TextHasChanged is set on every text change and cleared only by a completed save or open; it
 * drives the save questions on close and on open. IsRtf decides whether a save writes RTF or plain
 * text. Open, save and close run through dialogs during which the window may go away, so
 * openDocument checks for that after each one.
 */
#include "WinText.h"

#include "app/Dialogs.h"
#include "app/FileTypes.h"
#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "app/TextFiles.h"
#include "app/TextSaveQuestion.h"
#include "app/ToolbarMain.h"
#include "app/WinMain.h"
#include "editor/DocumentFile.h"
#include "editor/DocumentPrinter.h"
#include "editor/DocumentRules.h"
#include "editor/FieldDocument.h"
#include "editor/FindRules.h"
#include "editor/FindWindow.h"
#include "editor/PlainText.h"
#include "editor/PrintRules.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionToolButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Titles the editor's own messages and its close question; the open question takes its title from
// the caller instead.
const QString kEditorTitle = QStringLiteral("Vernalix : Editeur");

// Drops the alpha so colours compare on red, green and blue alone: (255,0,0,128) becomes
// (255,0,0,255), and a half-transparent black still equals QColor(0,0,0).
QColor opaque(const QColor &c)
{
    return QColor(c.red(), c.green(), c.blue());
}

// Names the document's current kind first, so an RTF document offers "rtf;text".
QString filterFor(bool isRtf)
{
    return isRtf ? QStringLiteral("rtf;text") : QStringLiteral("text;rtf");
}

// A button that drops a list down. Qt draws the arrow over the bottom right
// of the centred caption without making room for it; the size it asks for
// does, so that no caption (a size of four digits, a long font name) runs
// under it.
class MenuButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

    QSize sizeHint() const override
    {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        QSize size = QToolButton::sizeHint();
        // Widens the hint by the indicator's width, as the style reports it for this button.
        size.rwidth() += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
        return size;
    }
};

// NoFocus keeps keyboard focus, and so the selection, in the text field when the button is
// clicked. The menu is a child of the button and goes with it; it is handed back through list so
// that the window can fill and connect it.
QToolButton *makeMenuButton(QWidget *parent, const QString &name, int minWidth, QMenu **list)
{
    auto *button = new MenuButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(minWidth);
    *list = new QMenu(button);
    (*list)->setObjectName(name + QStringLiteral("List"));
    button->setMenu(*list);
    return button;
}

// look styles the caption's own font, so that "B" is drawn in bold, "I" in italic and "S"
// underlined.
QToolButton *makeToggle(QWidget *parent, const QString &name, const QString &caption,
                        const std::function<void(QFont &)> &look)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(26, 24);
    QFont f = button->font();
    look(f);
    button->setFont(f);
    return button;
}

// Marks one entry of a menu list, as the list shows the current one.
void markEntry(QMenu *list, int index)
{
    const QList<QAction *> entries = list->actions();
    // An index out of range marks nothing. The entries belong to an exclusive QActionGroup, so
    // checking one unchecks the one before.
    if (index >= 0 && index < entries.size())
        entries[index]->setChecked(true);
}

} // namespace

ColorSwatch::ColorSwatch(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(24, 24);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // Without an onPaint handler the swatch draws nothing.
    if (onPaint)
        onPaint(g, width(), height());
}

void ColorSwatch::mousePressEvent(QMouseEvent *event)
{
    // A handler that returns true consumes the click; without a handler, or when it returns false,
    // QWidget's default handling runs as well.
    if (!onMouseDown || !onMouseDown())
        QWidget::mousePressEvent(event);
}

WinText::WinText(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinText"));
    setWindowTitle(QStringLiteral("Nouveau"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    installMenuBar(layout);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    bar->setSpacing(4);

    // Tab moves focus on to the Close button instead of typing a tab, and the custom context-menu
    // policy routes right clicks to TextField_MouseDown.
    TextField = new StyledField(this);
    TextField->setObjectName(QStringLiteral("TextField"));
    TextField->setAcceptRichText(true);
    TextField->setTabChangesFocus(true);
    TextField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextField->setContextMenuPolicy(Qt::CustomContextMenu);
    // With text fixed to black, a run with no foreground of its own reads as QColor(0,0,0), which
    // is the colour TextField_TextChange treats as plain.
    QPalette fieldPal = TextField->palette();
    fieldPal.setColor(QPalette::Base, Qt::white);
    fieldPal.setColor(QPalette::Text, Qt::black);
    TextField->setPalette(fieldPal);

    SizeMenu = makeMenuButton(this, QStringLiteral("SizeMenu"), 44, &m_sizeList);
    BoldButton = makeToggle(this, QStringLiteral("BoldButton"), QStringLiteral("B"),
                            [](QFont &f) { f.setBold(true); });
    ItalicButton = makeToggle(this, QStringLiteral("ItalicButton"), QStringLiteral("I"),
                              [](QFont &f) { f.setItalic(true); });
    UnderlineButton = makeToggle(this, QStringLiteral("UnderlineButton"), QStringLiteral("S"),
                                 [](QFont &f) { f.setUnderline(true); });
    ColorButton = new ColorSwatch(this);
    ColorButton->setObjectName(QStringLiteral("ColorButton"));
    ButtonClose = new QPushButton(QStringLiteral("Fermer"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setAutoDefault(false);
    ButtonClose->setDefault(false);
    FontMenu = makeMenuButton(this, QStringLiteral("FontMenu"), 150, &m_fontList);

    bar->addWidget(FontMenu);
    bar->addWidget(SizeMenu);
    bar->addWidget(BoldButton);
    bar->addWidget(ItalicButton);
    bar->addWidget(UnderlineButton);
    bar->addWidget(ColorButton);
    bar->addStretch(1);
    bar->addWidget(ButtonClose);
    layout->addLayout(bar);
    layout->addWidget(TextField, 1);
    setTabOrder(TextField, ButtonClose);

    // The selection, cursor and char-format signals all lead to TextField_SelChange, so the bar is
    // refreshed whichever of them fires.
    connect(TextField, &QTextEdit::textChanged, this, [this] { TextField_TextChange(); });
    connect(TextField, &QTextEdit::selectionChanged, this, [this] { TextField_SelChange(); });
    connect(TextField, &QTextEdit::cursorPositionChanged, this, [this] { TextField_SelChange(); });
    connect(TextField, &QTextEdit::currentCharFormatChanged, this, [this] { TextField_SelChange(); });
    connect(TextField, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        TextField_MouseDown(TextField->viewport()->mapToGlobal(pos));
    });
    connect(m_sizeList, &QMenu::triggered, this, [this](QAction *a) { SizeMenu_Action(a); });
    connect(BoldButton, &QToolButton::clicked, this, [this] { BoldButton_Action(); });
    connect(ItalicButton, &QToolButton::clicked, this, [this] { ItalicButton_Action(); });
    connect(UnderlineButton, &QToolButton::clicked, this, [this] { UnderlineButton_Action(); });
    ColorButton->onPaint = [this](QPainter &g, int w, int h) { ColorButton_Paint(g, w, h); };
    ColorButton->onMouseDown = [this] { return ColorButton_MouseDown(); };
    connect(ButtonClose, &QPushButton::clicked, this, [this] { ButtonClose_Action(); });
    connect(m_fontList, &QMenu::triggered, this, [this](QAction *a) { FontMenu_Action(a); });

    // Both lists read the field's font, so the field must exist before they are filled. Each call
    // appends a full set of entries, so each is called only once.
    SizeMenu_Open();
    FontMenu_Open();

    resize(516, 349);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    TextField->setFocus();

    AddMenuHandlers();
}

void WinText::AddMenuHandlers()
{
    addMenuHandler("FileOpen", [this] { return _FileOpen_Action(); });
    addMenuHandler("FileSave", [this] { return _FileSave_Action(); });
    addMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
    addMenuHandler("FilePrint", [this] { return _FilePrint_Action(); });
    addMenuHandler("FileSetup", [this] { return _FileSetup_Action(); });
    addMenuHandler("EditFind", [this] { return _EditFind_Action(); });
    addMenuHandler("EditReplace", [this] { return _EditReplace_Action(); });
}

// ---------------------------------------------------------------- window events

void WinText::Event_Open()
{
    // Moves the window 64 pixels down from where it opened.
    move(x(), y() + 64);
    winMain()->HasEdit = true;
}

void WinText::Event_EnableMenuItems()
{
    MenuBarMain *bar = menuBarMain();
    // Save is enabled only while there are unsaved changes; the other items are enabled every
    // time. Nothing is disabled here.
    if (TextHasChanged)
        bar->item("FileSave")->setEnabled(true);
    for (const char *name : {"FileOpen", "FileSaveAs", "FileSetup", "FilePrint", "EditFind", "EditReplace"})
        bar->item(name)->setEnabled(true);
}

bool WinText::Event_CancelClose(bool)
{
    // Only "Continuer" or a completed save let the close go on: after a save
    // that did not happen (dialog cancelled, write failed) the question comes
    // back, so the text is never lost on the way out.
    while (TextHasChanged) {
        QuestionSpec q;
        q.icon = MsgIcon::Caution;
        q.title = kEditorTitle;
        q.message = QStringLiteral("Voulez-vous sauvegarder les changements dans ce document ?");
        q.explanation = QStringLiteral("Si vous continuez vos changements seront perdus.");
        q.actionButton = QStringLiteral("Sauvegarder");
        q.alternateButton = QStringLiteral("Continuer");
        // A tool window waiting on the editor needs the close to go through.
        q.showCancel = !(winMain()->BATIsOpened || winMain()->QCMIsopened);
        q.cancelButton = QStringLiteral("Annuler");
        const Answer answer = Dialogs::current().ask(q);
        // Returning true keeps the window open, with its text and its changed state untouched.
        if (answer == Answer::Cancel)
            return true;
        if (answer == Answer::Alternate)
            break;
        // When the save does not clear TextHasChanged, the loop asks again.
        SaveFile(windowTitle(), false);
    }
    // These steps run only once the close goes ahead, after "Continuer" or a save that cleared
    // TextHasChanged.
    winMain()->HasEdit = false;
    ToolbarMain *toolbar = winMain()->ToolbarMain1;
    toolbar->ToolOpen->setEnabled(false);
    toolbar->ToolSave->setEnabled(false);
    toolbar->ToolPrinter->setEnabled(false);
    return false;
}

// ---------------------------------------------------------------- text field

void WinText::TextField_TextChange()
{
    TextHasChanged = true;
    // Only the char format at the cursor is tested: a change made while the current colour is not
    // black, such as typing red text, switches the document to RTF.
    if (selectionColor() != QColor(0, 0, 0))
        IsRtf = true;
}

QFont WinText::selectionFont() const
{
    // resolve fills every property that the format leaves unset from the document's default font.
    return TextField->currentCharFormat().font().resolve(TextField->document()->defaultFont());
}

QString WinText::selectionFamily() const
{
    const QTextCharFormat format = TextField->currentCharFormat();
    // Either family property counts as set: FontMenu_Action sets the families list, and other text
    // may carry only the single family.
    if (format.hasProperty(QTextFormat::FontFamilies) || format.hasProperty(QTextFormat::FontFamily))
        return format.font().family();
    // Text in the document's default font: the family that shows it rather
    // than the default's generic name ("Sans Serif").
    return QFontInfo(TextField->document()->defaultFont()).family();
}

QColor WinText::selectionColor() const
{
    const QBrush brush = TextField->currentCharFormat().foreground();
    // A run with no foreground brush shows in the field's text colour, which is black given the
    // palette set in the constructor.
    if (brush.style() == Qt::NoBrush)
        return opaque(TextField->palette().color(QPalette::Text));
    return opaque(brush.color());
}

void WinText::TextField_SelChange()
{
    const QFont font = selectionFont();

    // pointSizeF is -1 for a font sized in pixels, so such text shows 12.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    const QString sizeText = QString::number(size);
    // The caption keeps the exact size, while the list marks qRound of it: 10.5 shows "10.5" and
    // marks "11", and 13 shows "13" but marks the first entry, "9", because 13 is not listed.
    if (sizeText.compare(SizeMenu->text(), Qt::CaseInsensitive) != 0) {
        SizeMenu->setText(sizeText);
        markEntry(m_sizeList, SetFontSizeMenu(qRound(size)));
    }
    if (font.bold() != BoldButton->isChecked())
        BoldButton->setChecked(font.bold());
    if (font.italic() != ItalicButton->isChecked())
        ItalicButton->setChecked(font.italic());
    if (font.underline() != UnderlineButton->isChecked())
        UnderlineButton->setChecked(font.underline());
    const QColor color = selectionColor();
    // swatch only records the last colour handed to setSwatch; the swatch itself is painted from
    // selectionColor.
    if (color != ColorButton->swatch)
        setSwatch(color);
    const QString family = selectionFamily();
    // A family that is not in the list still becomes the caption, and the first entry is marked.
    if (family.compare(FontMenu->text(), Qt::CaseInsensitive) != 0) {
        FontMenu->setText(family);
        markEntry(m_fontList, SetFontMenu(family));
    }
}

bool WinText::TextField_MouseDown(const QPoint &globalPos)
{
    MenuBarMain::popupEditMenu(TextField, globalPos);
    return false;
}

// ---------------------------------------------------------------- formatting bar

int WinText::SetFontSizeMenu(int size)
{
    // Must list the same sizes, in the same order, as SizeMenu_Open, because the result indexes
    // that list. A size not in the table gives 0.
    static const int sizes[] = {9, 10, 11, 12, 14, 18, 24, 36};
    for (int i = 0; i < 8; ++i) {
        if (sizes[i] == size)
            return i;
    }
    return 0;
}

int WinText::SetFontMenu(const QString &name)
{
    // The first case-insensitive match wins; no match, or an empty list, gives 0.
    const QList<QAction *> entries = m_fontList->actions();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i]->text().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

void WinText::SizeMenu_Open()
{
    auto *group = new QActionGroup(m_sizeList);
    for (const char *size : {"9", "10", "11", "12", "14", "18", "24", "36"}) {
        QAction *a = m_sizeList->addAction(QString::fromLatin1(size));
        a->setCheckable(true);
        group->addAction(a);
    }
    // Same fallback as TextField_SelChange: a size in pixels shows 12.
    const double size = selectionFont().pointSizeF() > 0 ? selectionFont().pointSizeF() : 12;
    SizeMenu->setText(QString::number(size));
    markEntry(m_sizeList, SetFontSizeMenu(qRound(size)));
}

void WinText::SizeMenu_Action(QAction *entry)
{
    SizeMenu->setText(entry->text());
    QTextCharFormat format;
    format.setFontPointSize(entry->text().toDouble());
    applyToSelection(format);
    IsRtf = true;
}

void WinText::FontMenu_Open()
{
    QStringList installed;
    // Private system families are left out; DocumentRules::fontMenuNames then decides which names
    // the list shows and in what order.
    for (const QString &family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            installed << family;
    }
    auto *group = new QActionGroup(m_fontList);
    for (const QString &family : DocumentRules::fontMenuNames(installed)) {
        QAction *a = m_fontList->addAction(family);
        a->setCheckable(true);
        group->addAction(a);
    }
    FontMenu->setText(selectionFamily());
    // The first entry is marked whatever family the caption shows.
    markEntry(m_fontList, 0);
}

void WinText::FontMenu_Action(QAction *entry)
{
    FontMenu->setText(entry->text());
    QTextCharFormat format;
    // Sets the families list, which selectionFamily checks when it reads the format back.
    format.setFontFamilies({entry->text()});
    applyToSelection(format);
    IsRtf = true;
}

void WinText::applyToSelection(const QTextCharFormat &format)
{
    // Applies to the selection only (or to what is typed next when nothing
    // is selected), never to the word around the insertion point.
    TextField->mergeCurrentCharFormat(format);
}

void WinText::BoldButton_Action()
{
    QTextCharFormat format;
    // The toggle follows the resolved font, not the button: bold text becomes Normal, and anything
    // else becomes Bold.
    format.setFontWeight(selectionFont().bold() ? QFont::Normal : QFont::Bold);
    applyToSelection(format);
    IsRtf = true;
}

void WinText::ItalicButton_Action()
{
    QTextCharFormat format;
    format.setFontItalic(!selectionFont().italic());
    applyToSelection(format);
    IsRtf = true;
}

void WinText::UnderlineButton_Action()
{
    QTextCharFormat format;
    format.setFontUnderline(!selectionFont().underline());
    applyToSelection(format);
    IsRtf = true;
}

void WinText::ColorButton_Paint(QPainter &g, int width, int height)
{
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, width - 1, height - 1);
    // Draws a one-pixel black frame and fills its inside with the current selection colour.
    g.fillRect(1, 1, width - 2, height - 2, selectionColor());
}

void WinText::setSwatch(const QColor &color)
{
    ColorButton->swatch = color;
    ColorButton->update();
}

bool WinText::ColorButton_MouseDown()
{
    const std::optional<QColor> picked =
        Dialogs::current().pickColor(selectionColor(), QStringLiteral("Couleur pour le texte"));
    // A cancelled picker changes nothing. The alpha is dropped so that the chosen colour compares
    // like those read back from the field.
    if (picked) {
        setSwatch(opaque(*picked));
        QTextCharFormat format;
        format.setForeground(opaque(*picked));
        applyToSelection(format);
    }
    // Returning false lets the click reach QWidget's default press handling after the picker
    // closes.
    return false;
}

void WinText::ButtonClose_Action()
{
    close();
}

// ---------------------------------------------------------------- menu handlers

bool WinText::_FileOpen_Action()
{
    // An open from the editor's own menu: no title for the question, and no QCM script test.
    openDocument(QString(), false);
    return true;
}

bool WinText::_FileSave_Action()
{
    SaveFile(windowTitle(), false);
    return true;
}

bool WinText::_FileSaveAs_Action()
{
    SaveFile(windowTitle(), true);
    return true;
}

bool WinText::_FileSetup_Action()
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog opens on the last confirmed setup. An empty or unreadable PageSetup leaves Qt's
    // defaults, and PageSetup changes only when the dialog is accepted.
    if (const auto layout = PrintRules::pageLayoutFromText(PageSetup))
        printer.setPageLayout(*layout);
    if (Dialogs::current().pageSetup(&printer))
        PageSetup = PrintRules::pageSetupText(printer.pageLayout());
    return true;
}

bool WinText::_FilePrint_Action()
{
    QPrinter printer(QPrinter::HighResolution);
    std::optional<QSizeF> printableArea;
    if (const auto layout = PrintRules::pageLayoutFromText(PageSetup)) {
        printer.setPageLayout(*layout);
        // paintRect is the paper less its margins, with the orientation applied: Letter portrait
        // with 36-point margins gives 540 x 720, a page of 504 x 684 and a block of 456 x 636.
        printableArea = printer.pageLayout().paintRect(QPageLayout::Point).size();
    }
    // The geometry comes from the stored setup, whatever the print dialog changes.
    const PrintRules::Geometry geometry = PrintRules::geometry(printableArea);
    // A cancelled print dialog prints nothing and shows no message.
    if (!Dialogs::current().print(&printer))
        return true;
    const DocumentPrinter::Result r = DocumentPrinter::print(*TextField->document(), &printer, geometry);
    if (!r.ok)
        Dialogs::show(QStringLiteral("Impossible d'imprimer le document."), kEditorTitle, MsgIcon::Stop);
    return true;
}

bool WinText::_EditFind_Action()
{
    sharedInstance<FindWindow>()->bringToFront();
    return true;
}

bool WinText::_EditReplace_Action()
{
    FindWindow *w = sharedInstance<FindWindow>();
    // Tab 1 is the one Find treats as replace.
    w->TabPanel1->setCurrentIndex(1);
    w->bringToFront();
    return true;
}

// ---------------------------------------------------------------- documents

void WinText::SaveFile(const QString &name, bool saveAs)
{
    QString target = Document;
    if (Document.isEmpty() || saveAs) {
        // A document that has no file yet, or any Save As, asks for a file; the dialog offers the
        // name that DocumentRules::defaultFileName derives from name.
        target = Dialogs::current().saveFile(DocumentRules::defaultFileName(name), filterFor(IsRtf));
    } else if (!QFileInfo::exists(Document)) {
        // The file went away since it was opened or saved: rather than skip
        // the save, ask where to put the text, offering the same name.
        target = Dialogs::current().saveFile(Document, filterFor(IsRtf));
    }
    if (target.isEmpty())
        return; // cancelled: nothing written, nothing changed

    // What is written depends on IsRtf alone, never on the file's name. RTF
    // keeps every character; plain text asks before losing any.
    DocumentFile::Result r;
    if (IsRtf) {
        r = DocumentFile::saveRtf(target, *TextField->document());
    } else {
        const QString text = plainTextOf(*TextField->document(), TextFiles::endOfLine());
        if (!mayWriteAsText(text, kEditorTitle))
            return;
        r = DocumentFile::saveText(target, text);
    }
    if (!r.ok) {
        // A failed write keeps Document, the title and TextHasChanged as they were.
        Dialogs::show(r.error, kEditorTitle, MsgIcon::Stop);
        return;
    }
    // The document names a file only once that file holds the text.
    if (target != Document) {
        setWindowTitle(QFileInfo(target).fileName());
        Document = QFileInfo(target).absoluteFilePath();
    }
    TextHasChanged = false;
}

void WinText::OpenFromMain(const QString &questionTitle)
{
    openDocument(questionTitle, true);
}

void WinText::openDocument(const QString &questionTitle, bool fromMainWindow)
{
    // Each dialog below lets the program run meanwhile: this editor may be
    // gone when one returns.
    const QPointer<WinText> self(this);
    // A null QPointer means the window was deleted; isClosed covers one that was closed but still
    // exists.
    const auto gone = [&self] { return !self || self->isClosed(); };
    if (TextHasChanged) {
        QuestionSpec q;
        q.icon = MsgIcon::Caution;
        q.title = questionTitle;
        q.message = QStringLiteral(
            "Voulez-vous sauvegarder les changements dans l'ancien document avant d'en charger un nouveau ?");
        q.explanation = QStringLiteral("Si vous continuez ces changements seront perdus.");
        q.actionButton = QStringLiteral("Sauvegarder");
        q.alternateButton = QStringLiteral("Continuer");
        q.showCancel = true;
        const Answer answer = Dialogs::current().ask(q);
        // "Continuer" falls through to the open, and the unsaved changes are lost once a file is
        // loaded.
        if (answer == Answer::Cancel || gone())
            return;
        if (answer == Answer::Action) {
            SaveFile(windowTitle(), false);
            if (gone())
                return;
            if (TextHasChanged)
                return; // the save did not happen: keep the text rather than lose it
        }
    }

    // The file filter names the current document's kind first.
    const QString path = Dialogs::current().openFile(filterFor(IsRtf));
    if (path.isEmpty() || gone())
        return;
    // A read failure shows the error and leaves the field, Document and IsRtf unchanged.
    const DocumentFile::Loaded file = DocumentFile::read(path);
    if (!file.ok) {
        Dialogs::show(file.error, kEditorTitle, MsgIcon::Stop);
        return;
    }

    // Plain text takes the paragraph format of the text it replaces, as the
    // field keeps it when its whole text is replaced; the main window's Open
    // puts it back to the left.
    QTextBlockFormat paragraph = TextField->document()->begin().blockFormat();
    if (fromMainWindow)
        paragraph.setAlignment(Qt::AlignLeft);
    // The text is built apart from the field and handed over whole, so that
    // the field lays it out as it is scrolled; a long build shows its
    // progress and can be cancelled, leaving everything as it was.
    const std::unique_ptr<ProgressWindow> progress = Dialogs::current().progress(
        QStringLiteral("Ouverture de %1…").arg(QFileInfo(path).fileName()));
    DocumentFile::Built built = DocumentFile::build(file.bytes, paragraph, progress->progress());
    // A null document ends the open with nothing changed, and the progress window is released when
    // the function returns.
    if (!built.document || gone())
        return;
    // Only the first paragraph's text is tested, and only for opens from the main window.
    if (fromMainWindow && built.isRtf && DocumentRules::isQcmScript(built.document->begin().text())) {
        // A QCM script is shown as the plain text it is on disk, even when a
        // word processor saved it as RTF.
        built.document = DocumentFile::buildPlain(file.bytes, paragraph, progress->progress());
        built.isRtf = false;
        if (!built.document)
            return;
    }

    replaceFieldDocument(TextField, std::move(built.document));
    Document = QFileInfo(path).absoluteFilePath();
    // A file named .rtf that holds no RTF (a picture, some text) is plain
    // text: saving it must not turn it into RTF.
    IsRtf = built.isRtf && FileTypes1::typeOf(path) == QLatin1String("rtf");
    setWindowTitle(QFileInfo(path).fileName());
    TextField->viewport()->update();
    // Cleared only after the field's document has been replaced, so that loading it does not count
    // as a change.
    TextHasChanged = false;
    activateWindow();
    TextField->setFocus();
}

// ---------------------------------------------------------------- find

void WinText::Find(const QString &what, const QString &replaceWith)
{
    // The search state is copied in and written back afterwards, so the next call carries on from
    // LastFound.
    FindRules::State state{FindIt, ReplaceIt, LastFound};
    const FindRules::Step step = FindRules::find(state, *TextField->document(), what, replaceWith);
    FindIt = state.findIt;
    ReplaceIt = state.replaceIt;
    LastFound = state.lastFound;
    if (!step.found) {
        Dialogs::current().beep();
        Dialogs::show(step.message);
        return;
    }
    QTextCursor cursor(TextField->document());
    cursor.setPosition(step.start);
    cursor.setPosition(step.start + step.length, QTextCursor::KeepAnchor);
    TextField->setTextCursor(cursor);
    FindWindow *finder = existingInstance<FindWindow>();
    // Replacement happens only while the find window exists and shows tab 1; insertText replaces
    // the match that has just been selected.
    if (finder && finder->TabPanel1->currentIndex() == 1)
        TextField->textCursor().insertText(replaceWith);
    scrollToLineOf(step.start);
    TextField->setFocus();
}

void WinText::scrollToLineOf(int position)
{
    QTextDocument *doc = TextField->document();
    const QTextBlock block = doc->findBlock(position);
    // A position outside the document, or in a block not yet laid out, leaves the scroll position
    // as it is.
    if (!block.isValid() || !block.layout())
        return;
    const QRectF blockRect = doc->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    // Block top plus the line's offset within the block gives the line's y in the layout; used as
    // the scroll value, it puts that line at the top of the view, as far as the scroll range
    // allows.
    const qreal top = blockRect.top() + (line.isValid() ? line.y() : 0);
    TextField->verticalScrollBar()->setValue(qRound(top));
}
