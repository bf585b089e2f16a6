#pragma once

#include "qcm/MenuBarWindow.h"
#include "qcm/QcmData.h"
#include "qcm/WizardFirstStep.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WinChargeQCM;
class WinCreerListe;

// The QCM wizard's first window: the title, comment, instructions, number of
// choices and note names of a new QCM ("Créer") or of the current one
// ("Editer"). "Continuer" checks them, runs the item loop on a working copy
// of the current QCM, makes the result the current QCM and shows its script
// in the editor; "Annuler", the close box or a loop ended with no item leave
// the current QCM as it was.
class WinCreer : public MenuBarWindow
{
    Q_OBJECT
public:
    explicit WinCreer(QWidget *parent = nullptr);

    // The script text of the last run that produced one.
    QString TextScript;

    QLabel *StaticDescription = nullptr;
    QGroupBox *GroupBox1 = nullptr; // "Infos Globales"
    QLabel *StaticText2 = nullptr;  // "Titre :"
    QLineEdit *EditTitre = nullptr;
    QLabel *StaticText3 = nullptr;  // "Commentaire :"
    QLineEdit *EditComment = nullptr;
    QLabel *StaticText4 = nullptr;  // "Consigne :"
    QLineEdit *EditConsigne = nullptr;
    QLabel *StaticText6 = nullptr;  // the number of choices
    QLineEdit *EditNbC = nullptr;
    QGroupBox *GroupBox2 = nullptr; // "Enoncé des Notes"
    QLineEdit *EditNote1 = nullptr;
    QLineEdit *EditNote2 = nullptr;
    QLineEdit *EditNote3 = nullptr;
    QLineEdit *EditNote4 = nullptr;
    QLineEdit *EditNote5 = nullptr;
    QLineEdit *EditNote6 = nullptr;
    QLabel *StaticText7 = nullptr;  // "N1 :"
    QLabel *StaticText10 = nullptr; // "N2 :"
    QLabel *StaticText9 = nullptr;  // "N3 :"
    QLabel *StaticText8 = nullptr;  // "N4 :"
    QLabel *StaticText11 = nullptr; // "N5 :"
    QLabel *StaticText12 = nullptr; // "N6 :"
    QPushButton *ButAnnu = nullptr; // "Annuler"
    QPushButton *ButCont = nullptr; // "Continuer"

    // What the QCM window hands over before the wizard opens: itself and
    // its current QCM, whose EditionScript gives the mode. The wizard reads
    // the current QCM, and writes it only when a run produces a script and
    // that window is still open.
    void setQcmWindow(WinChargeQCM *qcmWindow);

    void Event_Open() override;
    void Event_Close() override;
    void ButAnnu_Action();
    QCoro::Task<> ButCont_Action();

private:
    WizardFirstStep::Entries entries() const;
    void refuse(const QString &message);
    void setRunning(bool running);

    QPointer<WinChargeQCM> m_qcmWindow;
    std::shared_ptr<QcmData> m_current;
    bool m_editing = false;
    bool m_running = false;
    QPointer<WinCreerListe> m_itemWindow;
};
