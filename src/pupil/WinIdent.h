#pragma once

#include "app/ElidedLabel.h"
#include "pupil/DateWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The QCM identification dialog: the first screen of a QCM
// passation. It shows the QCM's comment and instructions and, when the QCM
// window asks for the pupil's identity, the four identity fields; its OK
// writes the QCM pupil record into WinChargeQCM once every test passed.
// WinChargeQCM::ButLancer_Action sets it up and shows it.
class WinIdent : public DateWindow
{
    Q_OBJECT
public:
    explicit WinIdent(QWidget *parent = nullptr);

    QLabel *StaticNaissance = nullptr; // "Naissance :"
    QLabel *StaticDate = nullptr;      // "Date :"
    QLabel *StaticNom = nullptr;       // "Nom :"
    QLabel *StaticPrenom = nullptr;    // "Prénom :"
    QLineEdit *EditNom = nullptr;
    QLineEdit *EditPrenom = nullptr;
    QPushButton *BoutonFermer = nullptr; // "OK"
    QTextEdit *EditConsigne = nullptr;   // the instructions, read-only
    ElidedLabel *StaticTitre = nullptr;  // the QCM's comment, cut at its end when too wide

    // Also hands today's date to WinChargeQCM::DatePass.
    void EditDate_Open() override;
    void Event_Open() override;
    void BoutonFermer_Action();
};
