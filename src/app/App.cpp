#include "App.h"

#include "FileTypes.h"
#include "WinMain.h"

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vernalix"));
    // The run ends only through the quit item, never because the last
    // visible window closed.
    setQuitOnLastWindowClosed(false);
}

App *app()
{
    return qobject_cast<App *>(QCoreApplication::instance());
}

void _Startup()
{
    FileTypes1::_Initialize();
    winMain();
}
