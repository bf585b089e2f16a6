#pragma once

#include "app/VxWindow.h"

#include <QCoroTask>

class QCheckBox;
class QGroupBox;
class QPushButton;

// The QCM window. So far it holds what the QCM identification dialog needs:
// the texts of the current QCM, the QCM pupil record, the options
// "Identité" and "Age", and the identification step of "Lancer". Loading a
// script and the passation itself come later.
class WinChargeQCM : public VxWindow
{
    Q_OBJECT
public:
    explicit WinChargeQCM(QWidget *parent = nullptr);
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;

    // The current QCM (empty until a script is loaded).
    QString titre;
    QString comment;
    QString consigne;

    // The QCM pupil record, written by WinIdent.
    QString Age;
    QString DatePass;
    QString Nom;
    QString Prenom;
    QString DateNaiss;

    QGroupBox *GroupBox3 = nullptr;     // "Passation"
    QPushButton *ButLancer = nullptr;   // "Lancer"
    QCheckBox *CheckIdent = nullptr;    // "Identité"
    QCheckBox *CheckAge = nullptr;      // "Age"

    // "Lancer": the passation. So far only its identification step; it
    // ends after the identification dialog.
    QCoro::Task<> ButLancer_Action();
};
