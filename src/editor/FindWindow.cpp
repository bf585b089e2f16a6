/*
 * Builds the search window: a Find tab and a Replace tab, each with its own search field and a
 * button enabled only while that field holds text. Event_Open fills the fields from the editor's
 * remembered FindIt and ReplaceIt, and a tab change carries the search text over to the tab shown.
 * A button hands the text to the editor's Find, with an empty replacement from the Find tab, then
 * closes the window and puts the focus back in the editor's field. The editor is looked up on each
 * use, so it may be gone between two steps.
 */
#include "FindWindow.h"

#include "app/SharedInstance.h"
#include "editor/WinText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit *makeField(QWidget *parent, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, bool isDefault)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Auto-default is off so that a button taking the focus does not become the default one;
    // Return reaches the buttons through the returnPressed connections in the constructor.
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    return button;
}

void selectAll(QLineEdit *field)
{
    // The whole text is selected so that typing replaces it.
    field->setSelection(0, int(field->text().size()));
}

} // namespace

FindWindow::FindWindow(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("FindWindow"));
    setWindowTitle(QStringLiteral("Chercher et Remplacer"));
    setCloseAndMinimiseBoxesOnly();
    // Shown by the editor's menu handlers once the right tab is set.
    setVisibleAtCreation(false);

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));

    auto *findPage = new QWidget;
    StaticText1 = makeLabel(findPage, QStringLiteral("StaticText1"), QStringLiteral("Rechercher :"));
    FindText = makeField(findPage, QStringLiteral("FindText"));
    FindButton = makeButton(findPage, QStringLiteral("FindButton"), QStringLiteral("Chercher"), true);
    CancelFind = makeButton(findPage, QStringLiteral("CancelFind"), QStringLiteral("Annuler"), false);
    auto *findGrid = new QGridLayout(findPage);
    findGrid->addWidget(StaticText1, 0, 0);
    findGrid->addWidget(FindText, 0, 1);
    auto *findButtons = new QHBoxLayout;
    findButtons->addStretch(1);
    findButtons->addWidget(CancelFind);
    findButtons->addWidget(FindButton);
    findGrid->addLayout(findButtons, 2, 0, 1, 2);
    // Row 1 stays empty and stretches, which keeps this tab's buttons at the bottom, level with
    // the Replace tab's, whose row 1 holds the replacement field.
    findGrid->setRowStretch(1, 1);

    auto *replacePage = new QWidget;
    StaticText2 = makeLabel(replacePage, QStringLiteral("StaticText2"), QStringLiteral("Rechercher :"));
    SearchText = makeField(replacePage, QStringLiteral("SearchText"));
    StaticText3 = makeLabel(replacePage, QStringLiteral("StaticText3"), QStringLiteral("Remplacer par :"));
    ReplaceText = makeField(replacePage, QStringLiteral("ReplaceText"));
    ReplaceButton = makeButton(replacePage, QStringLiteral("ReplaceButton"), QStringLiteral("Remplacer"), true);
    CancelReplace = makeButton(replacePage, QStringLiteral("CancelReplace"), QStringLiteral("Annuler"), false);
    auto *replaceGrid = new QGridLayout(replacePage);
    replaceGrid->addWidget(StaticText2, 0, 0);
    replaceGrid->addWidget(SearchText, 0, 1);
    replaceGrid->addWidget(StaticText3, 1, 0);
    replaceGrid->addWidget(ReplaceText, 1, 1);
    auto *replaceButtons = new QHBoxLayout;
    replaceButtons->addStretch(1);
    replaceButtons->addWidget(CancelReplace);
    replaceButtons->addWidget(ReplaceButton);
    replaceGrid->addLayout(replaceButtons, 2, 0, 1, 2);

    TabPanel1->addTab(findPage, QStringLiteral("Chercher"));
    TabPanel1->addTab(replacePage, QStringLiteral("Remplacer"));
    TabPanel1->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(TabPanel1);

    // Both buttons start disabled; the textChanged handlers enable them once their field holds
    // text, including text set by Event_Open or a tab change.
    FindButton->setEnabled(false);
    ReplaceButton->setEnabled(false);

    // The text is carried over first, so that focusSearchField then selects the copied text.
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] {
        TabPanel1_Change();
        focusSearchField();
    });
    connect(FindText, &QLineEdit::textChanged, this, [this] { FindText_TextChange(); });
    connect(SearchText, &QLineEdit::textChanged, this, [this] { SearchText_TextChange(); });
    connect(FindButton, &QPushButton::clicked, this, [this] { FindButton_Action(); });
    connect(ReplaceButton, &QPushButton::clicked, this, [this] { ReplaceButton_Action(); });
    connect(CancelFind, &QPushButton::clicked, this, [this] { CancelFind_Action(); });
    connect(CancelReplace, &QPushButton::clicked, this, [this] { CancelReplace_Action(); });
    // Return presses the tab's default button (a plain window has no
    // default button of its own).
    connect(FindText, &QLineEdit::returnPressed, FindButton, [this] {
        if (FindButton->isEnabled())
            FindButton->click();
    });
    // Return in either field of the Replace tab presses Replace, whichever field has the focus.
    for (QLineEdit *field : {SearchText, ReplaceText})
        connect(field, &QLineEdit::returnPressed, ReplaceButton, [this] {
            if (ReplaceButton->isEnabled())
                ReplaceButton->click();
        });

    setFixedSize(364, 150);
}

WinText *FindWindow::editor() const
{
    // Looked up on each call rather than kept, so a closed editor gives nullptr here instead of a
    // stale pointer.
    return existingInstance<WinText>();
}

void FindWindow::bringToFront()
{
    show();
    raise();
    activateWindow();
    // Left to the toolkit, the window would open on the tab bar, where typing
    // goes nowhere.
    focusSearchField();
}

void FindWindow::focusSearchField()
{
    QLineEdit *field = TabPanel1->currentIndex() == 0 ? FindText : SearchText;
    selectAll(field);
    field->setFocus();
}

void FindWindow::Event_Open()
{
    if (WinText *e = editor()) {
        // setText fires textChanged, so an editor with a remembered search opens the window with
        // Chercher already enabled.
        FindText->setText(e->FindIt);
        selectAll(FindText);
        ReplaceText->setText(e->ReplaceIt);
    }
}

void FindWindow::TabPanel1_Change()
{
    if (TabPanel1->currentIndex() == 0) {
        // An empty field is not copied, so switching tabs never wipes the other tab's search text.
        if (!SearchText->text().isEmpty()) {
            FindText->setText(SearchText->text());
            selectAll(FindText);
        }
    } else if (!FindText->text().isEmpty()) {
        SearchText->setText(FindText->text());
        selectAll(SearchText);
    }
}

void FindWindow::FindText_TextChange()
{
    FindButton->setEnabled(!FindText->text().isEmpty());
}

void FindWindow::SearchText_TextChange()
{
    ReplaceButton->setEnabled(!SearchText->text().isEmpty());
}

void FindWindow::FindButton_Action()
{
    // The QPointer turns null if the editor is destroyed while Find runs, so closeAndReturnTo is
    // then handed nullptr.
    QPointer<WinText> e = editor();
    // An empty replacement makes Find a plain search.
    if (e)
        e->Find(FindText->text(), QString());
    // Runs even without an editor, so the window closes in every case.
    closeAndReturnTo(e);
}

void FindWindow::ReplaceButton_Action()
{
    QPointer<WinText> e = editor();
    if (e)
        e->Find(SearchText->text(), ReplaceText->text());
    closeAndReturnTo(e);
}

void FindWindow::CancelFind_Action()
{
    close();
}

void FindWindow::CancelReplace_Action()
{
    close();
}

void FindWindow::closeAndReturnTo(WinText *e)
{
    // Guarded again because close() runs this window's closing, and the editor may be gone or
    // closed after it.
    QPointer<WinText> guard(e);
    close();
    // The user goes on in the editor, on the occurrence just found.
    if (guard && !guard->isClosed()) {
        guard->activateWindow();
        guard->TextField->setFocus();
    }
}
