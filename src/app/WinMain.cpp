/*
 * The main window: a title bar with no boxes, the menu bar and the toolbar, at a fixed size.
 * Toolbar clicks and menu handlers open the other windows through sharedInstance and showAndWait,
 * or pass file commands to the editor's shared instance. At opening it reads the start-up rules
 * for the build number and the phonetic list and shows their messages. Menu enabling follows
 * whether editing has begun and whether a phonetic list is loaded.
 */
#include "WinMain.h"

#include "Dialogs.h"
#include "Environment.h"
#include "MenuBarMain.h"
#include "SharedInstance.h"
#include "ShowAndWait.h"
#include "StartupRules.h"
#include "ToolbarMain.h"
#include "WinAide.h"
#include "WinAPropos.h"
#include "WinChrono.h"
#include "dictation/WinZERI.h"
#include "editor/WinText.h"
#include "pupil/WinAge.h"
#include "qcm/WinChargeQCM.h"

#include <QAction>
#include <QVBoxLayout>

WinMain *winMain()
{
    return sharedInstance<WinMain>();
}

WinMain::WinMain(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinMain"));
    setWindowTitle(QStringLiteral("Vernalix"));
    // A title bar and nothing else: no close, minimise or maximise box.
    // Quitting is the only end of a run.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    installMenuBar(layout);

    ToolbarMain1 = new ToolbarMain(this);
    layout->addWidget(ToolbarMain1);
    // The toolbar reports each click with its action, and ToolbarMain1_Action tells them apart by
    // objectName. The returned task is not kept, so a handler that waits on a window goes on by
    // itself.
    connect(ToolbarMain1, &QToolBar::actionTriggered, this, [this](QAction *item) { ToolbarMain1_Action(item); });
    ToolbarMain1_Open();

    setMinimumSize(48, 0);
    setFixedWidth(516);
    // The height comes from the layout's size hint, taken after the menu bar and toolbar are in,
    // so the window fits them exactly.
    setFixedHeight(sizeHint().height());

    AddMenuHandlers();
}

void WinMain::AddMenuHandlers()
{
    // Each name must match a menu bar item for runMenuHandler to find it; what each handler
    // returns, bool or task, is discarded.
    addMenuHandler("OptionsChrono", [this] { return _OptionsChrono_Action(); });
    addMenuHandler("AideAbout", [this] { return _AideAbout_Action(); });
    addMenuHandler("AideAideenligne", [this] { return _AideAideenligne_Action(); });
    addMenuHandler("OptionsCalculAge", [this] { return _OptionsCalculAge_Action(); });
    addMenuHandler("OptionsEditeur", [this] { return _OptionsEditeur_Action(); });
    addMenuHandler("FileOpen", [this] { return _FileOpen_Action(); });
    addMenuHandler("FileSave", [this] { return _FileSave_Action(); });
    addMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
    addMenuHandler("FileSetup", [this] { return _FileSetup_Action(); });
    addMenuHandler("FilePrint", [this] { return _FilePrint_Action(); });
    addMenuHandler("OptionsQCM", [this] { return _OptionsQCM_Action(); });
    addMenuHandler("OptionsZOZID", [this] { return _OptionsZOZID_Action(); });
}

void WinMain::Event_Open()
{
    // Keeps the horizontal place given by the window system and puts the window 128 pixels from
    // the top.
    move(x(), 128);

    const Environment &env = Environment::current();
    const StartupRules::Result r = StartupRules::load(env.applicationFolder(), env.executableName());
    Build = r.build;
    ListePhon = r.listePhon;
    // Each start-up message is shown in turn, in the order StartupRules gave them.
    for (const QString &text : r.messages)
        Dialogs::show(text);
}

void WinMain::Event_EnableMenuItems()
{
    MenuBarMain *bar = menuBarMain();
    // The file items are enabled only once HasEdit is set. Because existingInstance may give null,
    // Save is enabled only when an editor exists and its text has changed.
    if (HasEdit) {
        if (WinText *editor = existingInstance<WinText>(); editor && editor->TextHasChanged)
            bar->item("FileSave")->setEnabled(true);
        for (const char *name : {"FileOpen", "FileSaveAs", "FileSetup", "FilePrint"})
            bar->item(name)->setEnabled(true);
    }
    // The dictation needs the phonetic list: its items follow whether one is
    // loaded, so that a list reloaded by "Liste" brings them back.
    bar->item("OptionsZOZID")->setEnabled(!ListePhon.isEmpty());
    ToolbarMain1->ToolZERI->setEnabled(!ListePhon.isEmpty());
}

bool WinMain::Event_CancelClose(bool appQuitting)
{
    // The main window has no close box; a close from the window system is
    // taken as the quit item, which asks the other windows first.
    if (!appQuitting) {
        // The window is kept open and quitProgram takes over; only a close made while the program
        // is quitting is let through.
        quitProgram();
        return true;
    }
    return false;
}

QCoro::Task<> WinMain::ToolbarMain1_Action(QAction *item)
{
    const QString name = item ? item->objectName() : QString();
    // Names are compared regardless of case; a null item gives an empty name that matches no
    // branch.
    auto is = [&name](const char *candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    };
    if (is("ToolAide")) {
        co_await showAndWait(sharedInstance<WinAide>());
    } else if (is("ToolQCM")) {
        co_await showAndWait(sharedInstance<WinChargeQCM>());
    } else if (is("ToolZERI")) {
        co_await showAndWait(sharedInstance<WinZERI>());
    } else if (is("ToolChrono")) {
        co_await showAndWait(sharedInstance<WinChrono>());
    } else if (is("ToolAge")) {
        co_await showAndWait(sharedInstance<WinAge>());
    } else if (is("ToolCalepin")) {
        // The toolbar's editor button enables open, save and print, while the menu's editor item
        // enables only open and save.
        ToolbarMain1->ToolOpen->setEnabled(true);
        ToolbarMain1->ToolSave->setEnabled(true);
        ToolbarMain1->ToolPrinter->setEnabled(true);
        co_await showAndWait(sharedInstance<WinText>());
    } else if (is("ToolOpen")) {
        sharedInstance<WinText>()->OpenFromMain(QStringLiteral("Vernalix : Editeur"));
    } else if (is("ToolSave")) {
        // The toolbar's save and print buttons run the same handlers as the menu items.
        _FileSave_Action();
    } else if (is("ToolPrinter")) {
        _FilePrint_Action();
    }
}

QCoro::Task<bool> WinMain::_OptionsChrono_Action()
{
    co_await showAndWait(sharedInstance<WinChrono>());
    // The false is read by nothing; the coroutine only waits for the window to close.
    co_return false;
}

QCoro::Task<bool> WinMain::_AideAbout_Action()
{
    co_await showAndWait(sharedInstance<WinAPropos>());
    co_return false;
}

QCoro::Task<bool> WinMain::_AideAideenligne_Action()
{
    co_await showAndWait(sharedInstance<WinAide>());
    co_return false;
}

QCoro::Task<bool> WinMain::_OptionsCalculAge_Action()
{
    co_await showAndWait(sharedInstance<WinAge>());
    co_return false;
}

QCoro::Task<bool> WinMain::_OptionsEditeur_Action()
{
    ToolbarMain1->ToolOpen->setEnabled(true);
    ToolbarMain1->ToolSave->setEnabled(true);
    co_await showAndWait(sharedInstance<WinText>());
    co_return false;
}

bool WinMain::_FileOpen_Action()
{
    sharedInstance<WinText>()->OpenFromMain(QString());
    return true;
}

bool WinMain::_FileSave_Action()
{
    WinText *editor = sharedInstance<WinText>();
    // Save and Save As differ only in the second argument: false here, true in _FileSaveAs_Action.
    editor->SaveFile(editor->windowTitle(), false);
    return true;
}

bool WinMain::_FileSaveAs_Action()
{
    WinText *editor = sharedInstance<WinText>();
    editor->SaveFile(editor->windowTitle(), true);
    return true;
}

bool WinMain::_FileSetup_Action()
{
    sharedInstance<WinText>()->_FileSetup_Action();
    return true;
}

bool WinMain::_FilePrint_Action()
{
    sharedInstance<WinText>()->_FilePrint_Action();
    return true;
}

QCoro::Task<bool> WinMain::_OptionsQCM_Action()
{
    co_await showAndWait(sharedInstance<WinChargeQCM>());
    co_return false;
}

QCoro::Task<bool> WinMain::_OptionsZOZID_Action()
{
    co_await showAndWait(sharedInstance<WinZERI>());
    co_return false;
}
