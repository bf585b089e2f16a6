#pragma once

#include "app/ChronoCount.h"
#include "app/VxWindow.h"
#include "qcm/PassationOptions.h"
#include "qcm/QcmData.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class WinChrono;
class WizardRun;

// The QCM window. It holds the current QCM with the passation state, the
// wizard state and the QCM pupil record, loads QCM scripts ("Charger", with
// the passation sheet as an option), runs a passation ("Lancer": the
// identification dialog, one item window per item, the scores and the
// results report) and exports its results ("Exporter").
//
// The dialogs a passation shows write into the data the run hands them, the
// same QcmData this window holds: once this window closes they write into
// data that no window reads any more.
class WinChargeQCM : public VxWindow
{
    Q_OBJECT
public:
    explicit WinChargeQCM(QWidget *parent = nullptr);

    QcmData &qcm() { return *m_qcm; }
    const QcmData &qcm() const { return *m_qcm; }
    const std::shared_ptr<QcmData> &sharedQcm() const { return m_qcm; }

    QLabel *StaticText1 = nullptr;     // "Gestion des QCM"
    QGroupBox *GroupBox2 = nullptr;    // "Scripts"
    QPushButton *ButCreer = nullptr;   // "Créer"
    QPushButton *ButCharger = nullptr; // "Charger"
    QCheckBox *CheckFPassation = nullptr;
    QLabel *StaticText2 = nullptr;     // "Feuille de passation"
    QPushButton *ButEditer = nullptr;  // "Editer"
    QGroupBox *GroupBox1 = nullptr;    // "QCM Actif"
    QLabel *TitreQCM = nullptr;
    QLabel *CommentQCM = nullptr;
    QGroupBox *GroupBox3 = nullptr;    // "Passation"
    QPushButton *ButLancer = nullptr;  // "Lancer"
    QPushButton *ButExport = nullptr;  // "Exporter"
    QCheckBox *CheckIdent = nullptr;
    QLabel *StaticText3 = nullptr;     // "Identité"
    QCheckBox *CheckAge = nullptr;
    QLabel *StaticText5 = nullptr;     // "Age"
    QCheckBox *CheckChrono = nullptr;
    QLabel *StaticText4 = nullptr;     // "Chrono"
    QPushButton *BotQuit = nullptr;    // "Fermer"

    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;

    void BotQuit_Action();
    QCoro::Task<> ButCharger_Action();
    // "Créer" and "Editer" set the wizard's mode (and, to create, its
    // cursors), then open the wizard and wait until it closes.
    QCoro::Task<> ButCreer_Action();
    QCoro::Task<> ButEditer_Action();
    QCoro::Task<> ButLancer_Action();
    void ButExport_Action();

    // While the window runs something that the other buttons would disturb
    // (a passation, the wizard), "Charger", "Créer", "Editer", "Lancer",
    // "Exporter" and "Fermer" are disabled; afterwards each takes back the
    // state its rule gives.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // A wizard run that produced a script makes the QCM editable.
    void setEditable();
    // The QCM a wizard run produced becomes the current QCM: its title and
    // comment show, and "Editer" is enabled ("Lancer" is left as it is).
    void takeWizardQcm(const WizardRun &run);

    // The options as the documents read them now.
    PassationOptions options() const;

private:
    QCoro::Task<> openWizard();
    void updateButtons();
    void showTitle();
    // Stops and closes the run's stopwatch, keeping the time it showed.
    void stopStopwatch();
    // The buttons take back their states once the double-click interval
    // has passed.
    void leaveBusyAfterDoubleClick();

    std::shared_ptr<QcmData> m_qcm = std::make_shared<QcmData>();
    bool m_busy = false;
    bool m_loaded = false;     // "Lancer": a script was loaded
    bool m_editable = false;   // "Editer"
    bool m_exportable = false; // "Exporter": a passation was completed
    // The window the running passation waits on, and the stopwatch it
    // started: closing this window ends the run with them.
    QPointer<VxWindow> m_runWindow;
    QPointer<WinChrono> m_runStopwatch;
    // The run's time: what its stopwatch showed when it stopped or when the
    // user closed it.
    ChronoCount m_runTime;
    // The last passation as it ended: a completed one as its report showed
    // it, an abandoned one with what it left (zero scores, no time). This is
    // what "Exporter" writes, whatever is loaded after it.
    QcmData m_reported;
};
