/*
 * Builds the window in which a pupil answers one item: a title, the read-only question, six rows
 * of a tick and its choice text, and the "Abandonner" and "OK" buttons. The window stays hidden
 * until the passation has set the title and question, called showChoices and handed over
 * Passation. The two button actions are the window's only outputs: "OK" copies every tick's state
 * into Passation, "Abandonner" sets its Bad flag, and both then close the window, which is what
 * the passation waits for. Because showChoices only ever hides rows, a window serves a single
 * item.
 */
#include "WinLanceQCM.h"

#include "app/ClickGuard.h"
#include "app/ElidedLabel.h"
#include "app/Placement.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The tick of one choice row: only its top changes from row to row.
QCheckBox *tick(const char *name, int top, QWidget *parent)
{
    return placed(new QCheckBox(QStringLiteral("Sans_titre"), parent), name, 12, top, 16, 19);
}

// A choice too long for its row ends in "…".
QLabel *choice(const char *name, const QString &text, int top, QWidget *parent)
{
    auto *l = placed(new ElidedLabel(text, parent), name, 40, top, 343, 20);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

} // namespace

WinLanceQCM::WinLanceQCM(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinLanceQCM"));
    setWindowTitle(QStringLiteral("TITRE QCM"));
    setFixedFrame(405, 377);
    // Shown by the passation once it has filled the window in.
    setVisibleAtCreation(false);
    // Children take the window's font and palette unless they set their own, so every label and
    // tick shows black text at 10 points.
    QFont f = font();
    f.setPointSize(10);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);

    // "Question 1" remains only until the passation captions the window for its item.
    QCMTitre = placed(new QLabel(QStringLiteral("Question 1"), this), "QCMTitre", 9, 8, 386, 20);
    QCMTitre->setAlignment(Qt::AlignCenter);

    // Tab leaves the question rather than typing into it, and the vertical bar always shows.
    QCMTextItem = placed(new QTextEdit(this), "QCMTextItem", 9, 42, 386, 99);
    QCMTextItem->setReadOnly(true);
    QCMTextItem->setAcceptRichText(false);
    QCMTextItem->setTabChangesFocus(true);
    QCMTextItem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QCMTextItem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QCMTextItem->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    QCMTextItem->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: black; }"));

    // Rows sit about 31 pixels apart; a tick and its label share one row index.
    CheckBox1 = tick("CheckBox1", 160, this);
    Reponse1 = choice("Reponse1", QStringLiteral("Texte de la réponse 1"), 160, this);
    CheckBox2 = tick("CheckBox2", 191, this);
    Reponse2 = choice("Reponse2", QStringLiteral("Texte de la réponse 2"), 190, this);
    CheckBox3 = tick("CheckBox3", 222, this);
    Reponse3 = choice("Reponse3", QStringLiteral("Texte de la réponse 3"), 222, this);
    CheckBox4 = tick("CheckBox4", 253, this);
    Reponse4 = choice("Reponse4", QStringLiteral("Texte de la réponse 4"), 252, this);
    CheckBox5 = tick("CheckBox5", 284, this);
    Reponse5 = choice("Reponse5", QStringLiteral("Texte de la réponse 5"), 283, this);
    CheckBox6 = tick("CheckBox6", 312, this);
    Reponse6 = choice("Reponse6", QStringLiteral("Texte de la réponse 6"), 312, this);

    // Neither button is the default one: Return and Escape press nothing.
    BoutQuit = placed(new QPushButton(QStringLiteral("Abandonner"), this), "BoutQuit", 185, 345, 101, 22);
    PushButton1 = placed(new QPushButton(QStringLiteral("OK"), this), "PushButton1", 298, 345, 84, 22);

    // The ticks in choice order, then "OK", "Abandonner" and the question.
    QWidget *order[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6,
                        PushButton1, BoutQuit, QCMTextItem};
    // Links each widget to the next: nine widgets give eight setTabOrder calls, and the question
    // comes last.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The first tick takes the keyboard focus when the window opens.
    CheckBox1->setFocus();

    // Shown where the identification dialog or the previous item stood.
    ignoreClicksRightAfterShow(this);

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(BoutQuit, &QPushButton::clicked, this, [this] { BoutQuit_Action(); });
}

// Built on each call, in row order: index r is row r + 1, which is also the choice index that
// Passation->setCheck receives.
std::array<QCheckBox *, kMaxChoices> WinLanceQCM::boxes() const
{
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
}

std::array<QLabel *, kMaxChoices> WinLanceQCM::labels() const
{
    return {Reponse1, Reponse2, Reponse3, Reponse4, Reponse5, Reponse6};
}

// With nbC 4, rows 0 to 3 take texts 0 to 3 and rows 4 and 5 are hidden; with nbC 0 or less every
// row is hidden. Rows are never shown again, so calling this a second time with a larger nbC would
// not bring back a row hidden by an earlier call.
void WinLanceQCM::showChoices(int nbC, const FixedList<QString, kNoteSlots> &texts)
{
    for (int r = 0; r < kMaxChoices; ++r) {
        if (r < nbC) {
            labels()[r]->setText(texts.at(r));
        } else {
            boxes()[r]->setVisible(false);
            labels()[r]->setVisible(false);
        }
    }
}

// All six states are written, hidden rows included; the pupil cannot tick a hidden row, so it
// stays unticked.
void WinLanceQCM::PushButton1_Action()
{
    if (Passation) {
        for (int c = 0; c < kMaxChoices; ++c)
            Passation->setCheck(c, boxes()[c]->isChecked());
    }
    close();
}

// Only marks the passation as abandoned; no ticks are written.
void WinLanceQCM::BoutQuit_Action()
{
    if (Passation)
        Passation->Bad = true;
    close();
}
