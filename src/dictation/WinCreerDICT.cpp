/*
 * Builds and runs the window where the texts of a dictation are typed. The constructor places five
 * text areas, their number labels and three overlapping class frames at fixed positions.
 * Event_Open then shows only the title and areas of the class held in Dictation, filled from its
 * texts when it is an edition. ButCont_Action cleans every area and checks each class text with
 * DictationTexts::checkCount. Only when all of them pass does it write them back into Dictation
 * and clear Abandon; Annuler closes without touching the data.
 */
#include "WinCreerDICT.h"

#include "app/Dialogs.h"
#include "app/Placement.h"
#include "dictation/DictationTexts.h"
#include "dictation/SpellCheck.h"
#include "dictation/TextHelpers.h"
#include "editor/PlainText.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

QLabel *number(const char *name, const char *digit, QWidget *parent, int top)
{
    // Every number label sits at x 106, 8 wide, in the column just left of the areas.
    return placed(new QLabel(QString::fromLatin1(digit), parent), name, 106, top, 8, 20);
}

QTextEdit *area(const char *name, QWidget *parent, int top, int height, const QString &tip, bool scrollBar)
{
    // Every area sits at x 126, 265 wide; only the top and the height differ.
    auto *edit = placed(new QTextEdit(parent), name, 126, top, 265, height);
    QFont f = edit->font();
    f.setPointSize(11);
    edit->setFont(f);
    // Tab moves the focus instead of typing a tab, so the keyboard order set in the constructor
    // also works from inside the areas.
    edit->setTabChangesFocus(true);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setToolTip(tip);
    // Black on white, the selection hidden while the area has no focus.
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    // The inactive highlight matches the base and text colours, so a selection in an unfocused
    // area does not show.
    p.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    edit->setPalette(p);
    // Without a French dictionary the area gets no spell highlighting, and nothing else changes.
    if (const SpellDictionary *french = SpellDictionary::french())
        new SpellHighlighter(edit->document(), french);
    return edit;
}

} // namespace

WinCreerDICT::WinCreerDICT(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinCreerDICT"));
    setWindowTitle(QStringLiteral("Vernalix : Création Dictée"));
    setCloseAndMinimiseBoxesOnly();
    resize(487, 578);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    // Created bottom of the stacking first; the areas, labels and buttons
    // are then raised over the three frames, which only frame and caption.
    GroupBoxCE2 = placed(new QGroupBox(QStringLiteral("CE2"), this), "GroupBoxCE2", 30, 138, 431, 364);
    Label6 = number("Label6", "2", this, 169);
    Label7 = number("Label7", "3", this, 231);
    Label8 = number("Label8", "4", this, 308);
    Label9 = number("Label9", "5", this, 430);
    GroupBoxCE1 = placed(new QGroupBox(QStringLiteral("CE1"), this), "GroupBoxCE1", 59, 39, 378, 352);
    TextPart4 = area("TextPart4", this, 292, 65,
                     QStringLiteral("Transcrire ici le texte 4 : corriger é/è, a/à si point sur le j"), true);
    GroupBoxCP = placed(new QGroupBox(QStringLiteral("CP"), this), "GroupBoxCP", 81, 72, 325, 223);
    Label5 = number("Label5", "1", this, 94);
    TextPart1 = area("TextPart1", this, 93, 33,
                     QStringLiteral("Transcrire ici le texte 1, espace entre les syllabes uniquement"), false);
    TextPart3 = area("TextPart3", this, 222, 51, QStringLiteral("Transcrire ici le texte 3 : corriger é/è"), true);
    TextPart2 = area("TextPart2", this, 166, 39,
                     QStringLiteral("Transcrire ici le texte 2 : voveza en un seul mot, corriger é/è"), true);
    TextPart5 = area("TextPart5", this, 410, 73, QStringLiteral("Transcrire ici le texte 5"), true);
    Label1 = placed(new QLabel(QStringLiteral("Copie pour la correction"), this), "Label1", 3, 14, 475, 20);
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    ButCont = placed(new QPushButton(QStringLiteral("OK"), this), "ButCont", 246, 536, 80, 22);
    setDefaultButton(ButCont);
    ButAnnu = placed(new QPushButton(QStringLiteral("Annuler"), this), "ButAnnu", 154, 536, 80, 22);
    ButAnnu->setAutoDefault(false);
    Label10 = placed(new QLabel(QStringLiteral("Reconsituer/Séparer/Ajouter mot absent  : utiliser le signe *"), this),
                     "Label10", 86, 505, 325, 23);
    Label10->setAlignment(Qt::AlignCenter);
    // Size 10, or smaller where the system font is too wide for the line.
    QFont small = Label10->font();
    small.setPointSizeF(10);
    // Shrinks in half-point steps, never below 6: if 10 and 9.5 are too wide and 9 fits, the loop
    // runs twice and stops at 9. At 6 it stops even when the text still overflows.
    while (small.pointSizeF() > 6 && QFontMetrics(small).horizontalAdvance(Label10->text()) > Label10->width())
        small.setPointSizeF(small.pointSizeF() - 0.5);
    Label10->setFont(small);
    Label10->setToolTip(QStringLiteral("Ex séparer : lechat corriger en *le *chat\n"
                                       "Ex reconstituer : pa pillon corriger en *pa*pillon ou *papillon "));

    // Raising in creation order puts every label, then every area, above the three group boxes,
    // some of which were created after them and would otherwise cover them.
    for (QWidget *w : {static_cast<QWidget *>(Label5), static_cast<QWidget *>(Label6), static_cast<QWidget *>(Label7),
                       static_cast<QWidget *>(Label8), static_cast<QWidget *>(Label9)})
        w->raise();
    for (int k = 1; k <= 5; ++k)
        textPart(k)->raise();

    // Keyboard order: the areas in text order, then OK, then Annuler.
    QWidget::setTabOrder(TextPart1, TextPart2);
    QWidget::setTabOrder(TextPart2, TextPart3);
    QWidget::setTabOrder(TextPart3, TextPart4);
    QWidget::setTabOrder(TextPart4, TextPart5);
    QWidget::setTabOrder(TextPart5, ButCont);
    QWidget::setTabOrder(ButCont, ButAnnu);

    connect(ButCont, &QPushButton::clicked, this, [this] { ButCont_Action(); });
    connect(ButAnnu, &QPushButton::clicked, this, [this] { ButAnnu_Action(); });
}

QTextEdit *WinCreerDICT::textPart(int text) const
{
    QTextEdit *const parts[] = {TextPart1, TextPart2, TextPart3, TextPart4, TextPart5};
    // Outside 1 to 5 the result is null; typedText dereferences it, so its argument must stay in
    // that range.
    return text >= 1 && text <= 5 ? parts[text - 1] : nullptr;
}

QString WinCreerDICT::typedText(int text) const
{
    // Lines come out joined with "\n" on every platform.
    return plainTextOf(*textPart(text)->document(), QStringLiteral("\n"));
}

void WinCreerDICT::Event_Open()
{
    const DictationData none;
    // With no data handed over, a default DictationData is read instead.
    const DictationData &data = Dictation ? *Dictation : none;
    const DictationTexts::ClassTexts texts = DictationTexts::classTexts(data.Classe);
    // For an unknown class the window stays as built: every frame keeps its title, and all five
    // areas are shown and empty.
    if (!texts.known())
        return;
    // The frame follows the class's text range: a range starting at 2 picks CE2, otherwise one
    // ending at 4 picks CE1, and anything else picks CP.
    QGroupBox *own = texts.first == 2 ? GroupBoxCE2 : texts.last == 4 ? GroupBoxCE1 : GroupBoxCP;
    QFont bold = own->font();
    bold.setBold(true);
    own->setFont(bold);
    for (QGroupBox *other : {GroupBoxCP, GroupBoxCE1, GroupBoxCE2}) {
        if (other != own)
            other->setTitle(QString());
    }
    for (int k = texts.first; k <= texts.last; ++k)
        textPart(k)->setPlainText(data.Edition ? data.bufPart(k) : QString());
    for (int k = 1; k <= 5; ++k)
        textPart(k)->setVisible(texts.contains(k));
    textPart(texts.first)->setFocus();
}

void WinCreerDICT::ButCont_Action()
{
    // All five areas are cleaned in place first, hidden ones too, so what is checked and stored is
    // exactly what the areas then show.
    for (int k = 1; k <= 5; ++k)
        textPart(k)->setPlainText(NettoieTexte(typedText(k)));
    DictationData none;
    // Without handed data the results go into a local object and are dropped on return.
    DictationData &data = Dictation ? *Dictation : none;
    const DictationTexts::ClassTexts texts = DictationTexts::classTexts(data.Classe);
    for (int k = texts.first; k <= texts.last; ++k) {
        const QString text = typedText(k);
        // An empty class text also fails, but silently: the focus goes to its area and no message
        // is shown.
        if (!text.isEmpty()) {
            const DictationTexts::CountCheck check = DictationTexts::checkCount(k, text);
            if (check.message.isEmpty())
                continue;
            // The first failing text shows its count message and takes the focus; later texts are
            // not checked, and nothing is stored.
            Dialogs::show(check.message);
        }
        textPart(k)->setFocus();
        return;
    }
    if (texts.known()) {
        // Texts outside the class are emptied, so a change of class drops the texts of the old
        // one.
        for (int k = 1; k <= 5; ++k)
            data.bufPart(k) = texts.contains(k) ? typedText(k) : QString();
    }
    // Clearing Abandon is what tells the caller the entry was confirmed; Annuler and the close box
    // leave it as the caller set it.
    data.Abandon = false;
    close();
}

void WinCreerDICT::ButAnnu_Action()
{
    close();
}
