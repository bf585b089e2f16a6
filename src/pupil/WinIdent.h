#pragma once

#include "app/ElidedLabel.h"
#include "pupil/IdentificationDialog.h"

#include <QPointer>

#include <memory>

struct QcmData;
class QCheckBox;
class QPushButton;
class QTextEdit;

// The QCM identification dialog: the first screen of a QCM
// passation. It shows the QCM's comment and instructions and, when the
// passation asks for the pupil's identity, the four identity fields; its OK
// writes the QCM pupil record into the data the passation handed over, once
// every test passed. WinChargeQCM::ButLancer_Action sets it up and shows it.
class WinIdent : public IdentificationDialog
{
    Q_OBJECT
public:
    explicit WinIdent(QWidget *parent = nullptr);

    QPushButton *BoutonFermer = nullptr; // "OK"
    QTextEdit *EditConsigne = nullptr;   // the instructions, read-only
    ElidedLabel *StaticTitre = nullptr;  // the QCM's comment, cut at its end when too wide

    // What the passation hands over before the Open event: the record that
    // OK fills, and the QCM window's "Age" option, read when OK is pressed.
    // Without a record, OK only closes the dialog.
    std::shared_ptr<QcmData> Passation;
    QPointer<QCheckBox> AgeOption;

    // Gives the record today's date as the passation date.
    void Event_Open() override;
    // The eight identification controls, hidden in the design.
    void showIdentity();
    void BoutonFermer_Action();

private:
    bool ageAsked() const;
};
