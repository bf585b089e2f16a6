#pragma once

#include "qcm/MenuBarWindow.h"
#include "qcm/WizardRun.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The wizard's item window: one item of the QCM at a time, its question, its
// choices and the answer line of each note. The wizard's item loop opens one
// per item and hands it the run it works on (setRun, before it opens); "Valider" (creation)
// and "Suivant" or "Précédent" (edition) store the item into that run's
// working copy and close the window, "Quitter" ends the loop. After a refusal
// the window stays open with what was typed.
class WinCreerListe : public MenuBarWindow
{
    Q_OBJECT
public:
    explicit WinCreerListe(QWidget *parent = nullptr);

    // True when the item was left with "Précédent".
    bool IsBack = false;

    QGroupBox *GroupBox1 = nullptr; // "Entrez le texte de la Question :"
    QGroupBox *GroupBox4 = nullptr; // "Entrez les réponses possibles :"
    QGroupBox *GroupBox3 = nullptr; // "Attribution des notes :"
    QPushButton *ButCont = nullptr;      // "Valider"
    QPushButton *ButAnnu = nullptr;      // "Quitter"
    QPushButton *ButSuivant = nullptr;   // "Suivant"
    QPushButton *ButPrecedent = nullptr; // "Précédent"
    QPlainTextEdit *EditQuestion = nullptr;
    // Choices 1 to 6, beside the labels "Choix 1" to "Choix 6".
    QLineEdit *EditQuest1 = nullptr;
    QLineEdit *EditQuest2 = nullptr;
    QLineEdit *EditQuest3 = nullptr;
    QLineEdit *EditQuest4 = nullptr;
    QLineEdit *EditQuest5 = nullptr;
    QLineEdit *EditQuest6 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    QLabel *StaticText5 = nullptr;
    QLabel *StaticText6 = nullptr;
    // The answer lines of notes 1 to 6, beside labels that show the notes'
    // names ("Note 1 :" to "Note 6 :" until the loop names them).
    QLineEdit *EditNote1 = nullptr;
    QLineEdit *EditNote2 = nullptr;
    QLineEdit *EditNote3 = nullptr;
    QLineEdit *EditNote4 = nullptr;
    QLineEdit *EditNote5 = nullptr;
    QLineEdit *EditNote6 = nullptr;
    QLabel *NomNote1 = nullptr;
    QLabel *NomNote2 = nullptr;
    QLabel *NomNote3 = nullptr;
    QLabel *NomNote4 = nullptr;
    QLabel *NomNote5 = nullptr;
    QLabel *NomNote6 = nullptr;

    // The loop's run, handed over before the window opens.
    void setRun(std::shared_ptr<WizardRun> run);

    // From the run: the title and buttons of its mode, the fields enabled up
    // to its numbers of choices and notes, the labels captioned with its
    // note names, and the stored item at its cursors.
    void Event_Open() override;
    void ButCont_Action();
    void ButSuivant_Action();
    void ButPrecedent_Action();
    void ButAnnu_Action();
    // Stores the item on screen into the run, or says why it cannot; true
    // when the window may close.
    bool ValidationBouton();

private:
    std::array<QLineEdit *, kMaxChoices> choiceFields() const;
    std::array<QLineEdit *, kMaxNotes> answerFields() const;
    std::array<QLabel *, kMaxNotes> noteLabels() const;
    ItemEntries entries() const;
    void fill(const ItemEntries &item);

    std::shared_ptr<WizardRun> m_run;
};
