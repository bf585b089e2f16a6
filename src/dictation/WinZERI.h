#pragma once

#include "app/VxWindow.h"

#include <QCoroTask>

class QGroupBox;
class QPushButton;

// The dictation window. So far it holds what the dictation identification
// dialog needs: the pupil record with the class code, the flags of the
// dictation dialog protocol, and the identification step of "Créer" and
// "Editer". The transcription and the correction come later.
class WinZERI : public VxWindow
{
    Q_OBJECT
public:
    explicit WinZERI(QWidget *parent = nullptr);
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;

    // The dictation's pupil record, written by WinIdentEleve.
    QString Nom;
    QString Prenom;
    QString DateNaiss;
    QString DatePass;
    QString Age;
    QString Classe; // "CP", "CE1" or "CE2"

    // The dictation dialog protocol: Abandon stays true unless the dialog
    // shown last was confirmed; Edition is false for "Créer", true for
    // "Editer".
    bool Abandon = false;
    bool Edition = false;

    QGroupBox *GroupBox2 = nullptr;   // "Copie de Correction"
    QPushButton *ButCreer = nullptr;  // "Créer"
    QPushButton *ButEditer = nullptr; // "Editer"

    // "Créer" and "Editer". So far only their identification step; each
    // ends after the identification dialog.
    QCoro::Task<> ButCreer_Action();
    QCoro::Task<> ButEditer_Action();

private:
    QCoro::Task<> identify(bool edition);
};
