#include "App.h"

#include "FileTypes.h"
#include "WinMain.h"

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    QtFrench::Environment::restore();
    setApplicationName(QStringLiteral("Vernalix"));
    // The run ends only through the quit item, never because the last
    // visible window closed.
    setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (files, colours, printing) speak French like the rest
    // of the program.
    QtFrench::install(this);
}

App *app()
{
    return dynamic_cast<App *>(QCoreApplication::instance());
}

void _Startup()
{
    FileTypes1::_Initialize();
    winMain();
}
