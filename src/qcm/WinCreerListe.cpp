/*
 * Shows one item of the QCM wizard: a question, up to six choices and, for each note, an answer
 * line. WinCreer's loop opens it once per item with a shared WizardRun given through setRun.
 * Event_Open reads that run's QCM to pick the mode, fill in any stored item and enable as many
 * choice and answer fields as the QCM has choices and notes. Each button sets the run's direction
 * (IsBack) or stop flag (ListStop) and then closes the window, so the loop learns what to do next.
 * Validation belongs to WizardRun::validate, and this window only reflects what it rewrote and
 * shows its refusal.
 */
#include "WinCreerListe.h"

#include "app/Dialogs.h"
#include "app/ClickGuard.h"
#include "app/Placement.h"
#include "editor/PlainText.h"
#include "qcm/DesignedControl.h"
#include "qcm/WizardValues.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &text, int left, int top, int width)
{
    // All buttons are 22 pixels high and not auto-default, so a button that gets the focus does
    // not become the one Enter presses.
    auto *b = placed(new QPushButton(text, parent), name, left, top, width, 22);
    b->setAutoDefault(false);
    return b;
}

} // namespace

WinCreerListe::WinCreerListe(QWidget *parent)
    : MenuBarWindow(parent)
{
    setObjectName(QStringLiteral("WinCreerListe"));
    setWindowTitle(QStringLiteral("Vernalix : Création d'un script"));
    QWidget *content = designContent(600, 433);

    GroupBox1 = placed(new QGroupBox(QStringLiteral("Entrez le texte de la Question :"), content), "GroupBox1", 5,
                       20, 414, 131);
    GroupBox4 = placed(new QGroupBox(QStringLiteral("Entrez les réponses possibles :"), content), "GroupBox4", 5,
                       155, 414, 266);
    GroupBox3 = placed(new QGroupBox(QStringLiteral("Attribution des notes :"), content), "GroupBox3", 422, 20,
                       171, 213);
    ButCont = button(content, "ButCont", QStringLiteral("Valider"), 476, 316, 70);
    ButAnnu = button(content, "ButAnnu", QStringLiteral("Quitter"), 476, 264, 70);
    ButSuivant = button(content, "ButSuivant", QStringLiteral("Suivant"), 523, 385, 70);
    ButPrecedent = button(content, "ButPrecedent", QStringLiteral("Précédent"), 431, 385, 85);
    // "Suivant" and "Précédent" only serve an edition: Event_Open shows them there and hides
    // "Valider" in their place.
    ButSuivant->setVisible(false);
    ButPrecedent->setVisible(false);

    EditQuestion = placed(new QPlainTextEdit(GroupBox1), "EditQuestion", 13, 44, 400, 99);
    makeWizardField(EditQuestion);
    EditQuestion->setTabChangesFocus(true);
    EditQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const int choiceTops[] = {191, 227, 263, 299, 335, 370};
    QLabel **choiceLabels[] = {&StaticText1, &StaticText2, &StaticText3, &StaticText4, &StaticText5, &StaticText6};
    QLineEdit **choices[] = {&EditQuest1, &EditQuest2, &EditQuest3, &EditQuest4, &EditQuest5, &EditQuest6};
    // Only "Choix 1" starts enabled; Event_Open enables the rest up to the QCM's number of
    // choices.
    for (int c = 0; c < kMaxChoices; ++c) {
        const int top = choiceTops[c];
        *choiceLabels[c] = designedLabel(GroupBox4, qPrintable(QStringLiteral("StaticText%1").arg(c + 1)),
                                 QStringLiteral("Choix %1").arg(c + 1), 10, top, 53, 24);
        *choices[c] = designedLineField(GroupBox4, qPrintable(QStringLiteral("EditQuest%1").arg(c + 1)), 70, top + 1,
                                        343, 24);
        (*choices[c])->setEnabled(c == 0);
    }

    const int noteTops[] = {44, 76, 108, 140, 171, 203};
    QLabel **names[] = {&NomNote1, &NomNote2, &NomNote3, &NomNote4, &NomNote5, &NomNote6};
    QLineEdit **answers[] = {&EditNote1, &EditNote2, &EditNote3, &EditNote4, &EditNote5, &EditNote6};
    // Only the first answer line starts enabled, and the labels read "Note 1 :" and so on until
    // Event_Open replaces them with the note names.
    for (int k = 0; k < kMaxNotes; ++k) {
        const int top = noteTops[k];
        *names[k] = designedLabel(GroupBox3, qPrintable(QStringLiteral("NomNote%1").arg(k + 1)),
                          QStringLiteral("Note %1 :").arg(k + 1), 431, top, 96, 20);
        // Wider than drawn (22), so that an answer line such as "1-3" shows whole.
        *answers[k] = designedLineField(GroupBox3, qPrintable(QStringLiteral("EditNote%1").arg(k + 1)), 539,
                                        k == 0 ? top : top - 1, 48, 20);
        (*answers[k])->setEnabled(k == 0);
    }

    // Question, choices, answer lines, then the buttons.
    QWidget *order[] = {EditQuestion, EditQuest1, EditQuest2, EditQuest3, EditQuest4, EditQuest5, EditQuest6,
                        EditNote1,    EditNote2,  EditNote3,  EditNote4,  EditNote5,  EditNote6,
                        ButCont,      ButAnnu,    ButSuivant, ButPrecedent};
    // Each widget is chained to the next, from the question down to "Précédent".
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window opens where that order begins. Left to the toolkit, the
    // focus would go to the first button built, "Valider", and a space typed
    // at once would store an empty item.
    EditQuestion->setFocus();

    connect(ButCont, &QPushButton::clicked, this, [this] { ButCont_Action(); });
    connect(ButAnnu, &QPushButton::clicked, this, [this] { ButAnnu_Action(); });
    connect(ButSuivant, &QPushButton::clicked, this, [this] { ButSuivant_Action(); });
    connect(ButPrecedent, &QPushButton::clicked, this, [this] { ButPrecedent_Action(); });
    finishDesign(content);
    // Unlike the wizard's first window, this one asks for a maximise box
    // too, though its size stays fixed.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The next item's window stands where this one stood: the second click
    // of a double-click on "Suivant" would store that item empty.
    ignoreClicksRightAfterShow(this);
}

std::array<QLineEdit *, kMaxChoices> WinCreerListe::choiceFields() const
{
    return {EditQuest1, EditQuest2, EditQuest3, EditQuest4, EditQuest5, EditQuest6};
}

std::array<QLineEdit *, kMaxNotes> WinCreerListe::answerFields() const
{
    return {EditNote1, EditNote2, EditNote3, EditNote4, EditNote5, EditNote6};
}

std::array<QLabel *, kMaxNotes> WinCreerListe::noteLabels() const
{
    return {NomNote1, NomNote2, NomNote3, NomNote4, NomNote5, NomNote6};
}

void WinCreerListe::setRun(std::shared_ptr<WizardRun> run)
{
    m_run = std::move(run);
}

void WinCreerListe::Event_Open()
{
    // Without a run the window keeps its design: an item of a new QCM.
    if (!m_run)
        return;
    const QcmData &qcm = m_run->qcm();
    if (m_run->editing()) {
        setWindowTitle(QStringLiteral("Vernalix : Edition d'un script"));
        ButSuivant->setVisible(true);
        ButPrecedent->setVisible(true);
        // At the first item (IndexEdition 0) there is nothing before it, so "Précédent" is greyed.
        ButPrecedent->setEnabled(qcm.IndexEdition != 0);
        ButCont->setVisible(false);
    } else {
        setWindowTitle(QStringLiteral("Vernalix : Création d'un script"));
    }
    // When the run returns entries for this item, the fields show them before the enabling below.
    if (const std::optional<ItemEntries> stored = m_run->storedItem())
        fill(*stored);

    const auto choices = choiceFields();
    // Starts at the second field because the first is always enabled; with NbC = 4, fields 2 to 4
    // are enabled, and a count above 6 stops at the sixth field.
    for (int c = 1; c < qcm.NbC && c < kMaxChoices; ++c)
        choices[std::size_t(c)]->setEnabled(true);
    const auto labels = noteLabels();
    const auto answers = answerFields();
    // With NbN = 2, the first two labels take EnonceNote[0] and [1] and both answer lines are
    // enabled; NbN = 0 leaves the design labels and only the first line enabled.
    for (int k = 0; k < qcm.NbN && k < kMaxNotes; ++k) {
        labels[std::size_t(k)]->setText(qcm.EnonceNote.at(k));
        answers[std::size_t(k)]->setEnabled(true);
    }
}

void WinCreerListe::fill(const ItemEntries &item)
{
    EditQuestion->setPlainText(item.question);
    // Only the first NbC choices and NbN answers are written; the other fields keep the text they
    // have.
    const int nbC = m_run->qcm().NbC;
    const int nbN = m_run->qcm().NbN;
    const auto choices = choiceFields();
    for (int c = 0; c < nbC && c < kMaxChoices; ++c)
        choices[std::size_t(c)]->setText(item.choices[std::size_t(c)]);
    const auto answers = answerFields();
    for (int k = 0; k < nbN && k < kMaxNotes; ++k)
        answers[std::size_t(k)]->setText(item.answers[std::size_t(k)]);
}

ItemEntries WinCreerListe::entries() const
{
    ItemEntries e;
    // The question's lines are joined with "\n" whatever line breaks the editor holds.
    e.question = plainTextOf(*EditQuestion->document(), QStringLiteral("\n"));
    const auto choices = choiceFields();
    // All six choices and answers are read, enabled or not; WizardRun::validate decides which of
    // them count.
    for (std::size_t c = 0; c < choices.size(); ++c)
        e.choices[c] = choices[c]->text();
    const auto answers = answerFields();
    for (std::size_t k = 0; k < answers.size(); ++k)
        e.answers[k] = answers[k]->text();
    return e;
}

bool WinCreerListe::ValidationBouton()
{
    // Without a run there is nothing to validate, and the button just closes the window.
    if (!m_run)
        return true;
    ItemEntries e = entries();
    // validate takes e by reference and can rewrite it, as the answer lines below show; IsBack
    // tells it which way the user is moving.
    const WizardRun::Validation v = m_run->validate(e, IsBack);
    // The empty answer lines now read "0", stored or not.
    const auto answers = answerFields();
    // The fields are brought in line with e before any refusal is shown, so the user sees the
    // rewritten answers while reading the message.
    for (std::size_t k = 0; k < answers.size(); ++k) {
        if (answers[k]->text() != e.answers[k])
            answers[k]->setText(e.answers[k]);
    }
    // Every outcome other than Refused lets the window close.
    if (v.outcome != WizardRun::Outcome::Refused)
        return true;
    Dialogs::show(v.message, WizardValues::kMessageTitle, MsgIcon::Stop);
    return false;
}

void WinCreerListe::ButCont_Action()
{
    IsBack = false;
    if (ValidationBouton())
        close();
}

void WinCreerListe::ButSuivant_Action()
{
    // Moving forward in an edition validates the same way as "Valider", with IsBack false.
    ButCont_Action();
}

void WinCreerListe::ButPrecedent_Action()
{
    IsBack = true;
    if (ValidationBouton())
        close();
}

void WinCreerListe::ButAnnu_Action()
{
    // ListStop is what tells WinCreer's loop to stop asking for items and recheck the answers;
    // without a run the window just closes.
    if (m_run)
        m_run->ListStop = true;
    close();
}
