#pragma once

#include "VxWindow.h"

#include <QCoroTask>

class QAction;
class ToolbarMain;

// The program's home: a toolbar under the menu bar, and the state that every
// window shares. Created once at start-up, never closed before the quit.
class WinMain : public VxWindow
{
    Q_OBJECT
public:
    explicit WinMain(QWidget *parent = nullptr);

    // Shared state, read and written by the other windows.
    bool HasEdit = false;     // the editor is open
    int Build = 0;            // build number of this run
    QString ListePhon;        // whole text of phonétique.txt, empty when not loaded
    bool BATIsOpened = false; // the dictation window is open
    bool QCMIsopened = false; // the QCM window is open

    ToolbarMain *ToolbarMain1 = nullptr;

    void Event_Open() override;
    void Event_EnableMenuItems() override;
    bool Event_CancelClose(bool appQuitting) override;

    QCoro::Task<> ToolbarMain1_Action(QAction *item);
    void ToolbarMain1_Open() {}

    QCoro::Task<bool> _OptionsChrono_Action();
    QCoro::Task<bool> _AideAbout_Action();
    QCoro::Task<bool> _AideAideenligne_Action();
    QCoro::Task<bool> _OptionsCalculAge_Action();
    QCoro::Task<bool> _OptionsEditeur_Action();
    bool _FileOpen_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FileSetup_Action();
    bool _FilePrint_Action();
    QCoro::Task<bool> _OptionsQCM_Action();
    QCoro::Task<bool> _OptionsZOZID_Action();

private:
    void AddMenuHandlers();
};

// The main window, reached from anywhere.
WinMain *winMain();
