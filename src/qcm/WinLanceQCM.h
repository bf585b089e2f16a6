#pragma once

#include "app/VxWindow.h"
#include "qcm/QcmData.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

// The item window of a passation: one item, its choices as ticks, "OK" to
// go on and "Abandonner" to end the passation. The passation fills it,
// hands it the data its buttons write into, and waits until it closes; each
// item gets a fresh window.
class WinLanceQCM : public VxWindow
{
    Q_OBJECT
public:
    explicit WinLanceQCM(QWidget *parent = nullptr);

    QLabel *QCMTitre = nullptr;       // "Item " and the item's number
    QTextEdit *QCMTextItem = nullptr; // the question, read-only
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox4 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *CheckBox6 = nullptr;
    QLabel *Reponse1 = nullptr;
    QLabel *Reponse2 = nullptr;
    QLabel *Reponse3 = nullptr;
    QLabel *Reponse4 = nullptr;
    QLabel *Reponse5 = nullptr;
    QLabel *Reponse6 = nullptr;
    QPushButton *BoutQuit = nullptr;    // "Abandonner"
    QPushButton *PushButton1 = nullptr; // "OK"

    // Where "OK" writes check1 to check6 and "Abandonner" sets Bad, handed
    // over by the passation; without it the buttons only close the window.
    std::shared_ptr<QcmData> Passation;

    // The first nbC rows show these choice texts; the others are hidden.
    void showChoices(int nbC, const FixedList<QString, kNoteSlots> &texts);

    void PushButton1_Action();
    void BoutQuit_Action();

private:
    std::array<QCheckBox *, kMaxChoices> boxes() const;
    std::array<QLabel *, kMaxChoices> labels() const;
};
