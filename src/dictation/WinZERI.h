#pragma once

#include "app/VxWindow.h"
#include "dictation/DictationData.h"

#include <QCoroTask>
#include <QPointer>

class QGroupBox;
class QLabel;
class QPushButton;

// The dictation window: it holds one pupil's dictation and offers to create,
// edit or load its transcription, start the correction, reload the phonetic
// list and generate syllable groups. Its controls sit where the design puts
// them, with no layout, so resizing moves nothing; no button is the default
// or the cancel button.
class WinZERI : public VxWindow
{
    Q_OBJECT
public:
    explicit WinZERI(QWidget *parent = nullptr);

    // The dictation data, as long as the window lives.
    DictationData Data;

    QPushButton *BotQuit = nullptr;     // "Fermer"
    QLabel *StaticText1 = nullptr;      // "Dictée RIDIZOV R"
    QGroupBox *GroupBox1 = nullptr;     // "Dictée Active"
    QLabel *TitreDICT = nullptr;        // the pupil of the active dictation
    QGroupBox *GroupBox2 = nullptr;     // "Copie de Correction"
    QPushButton *ButCharger = nullptr;  // "Charger"
    QPushButton *ButCreer = nullptr;    // "Créer"
    QPushButton *ButEditer = nullptr;   // "Editer"
    QGroupBox *GroupBox3 = nullptr;     // "Correction"
    QPushButton *ButLancer = nullptr;   // "Lancer"
    QGroupBox *GroupBox4 = nullptr;     // "Phonétique"
    QPushButton *BoutPhon = nullptr;    // "Liste"
    QPushButton *BoutGenerer = nullptr; // "Générer"

    void BotQuit_Action();
    void ButCharger_Action();
    QCoro::Task<> ButCreer_Action();
    QCoro::Task<> ButEditer_Action();
    QCoro::Task<> ButLancer_Action();
    QCoro::Task<> BoutPhon_Action();
    QCoro::Task<> BoutGenerer_Action();

    // The correction's lookups on this window's data, for those who call
    // them one at a time: "Lancer" itself indexes the list once per run.
    QString TraiteListePH(const QString &list, const QString &key);
    bool EstPresent(const QString &word, const QString &list) const;
    QString TraiterResultat(int score, int fallback, const QString &classe) const;

    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;

    // While "Créer" or "Editer" waits on its identification or entry
    // dialog, "Créer", "Charger", "Editer" and "Lancer" are disabled, so that
    // nothing replaces the dictation under the dialog; afterwards "Editer"
    // and "Lancer" take back the state they had.
    bool isBusy() const { return m_busy; }

private:
    void setBusy(bool busy);

    // "Créer" and "Editer": identification, then the entry of the texts,
    // each on a copy of the data that becomes the window's only when both
    // dialogs were confirmed; then the transcription goes to the editor.
    QCoro::Task<> enterTranscription(bool edition);
    void showPupil();

    bool m_busy = false;
    bool m_editerBefore = false;
    bool m_lancerBefore = false;
    // The dialog the running "Créer" or "Editer" waits on: closing this
    // window closes it, so that none outlives the data it writes into.
    QPointer<VxWindow> m_runWindow;
};
