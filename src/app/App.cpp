#include "App.h"

#include "FileTypes.h"
#include "WinMain.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vernalix"));
    // The run ends only through the quit item, never because the last
    // visible window closed.
    setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (files, colours, printing) speak French like the rest
    // of the program, when Qt's French translation is installed.
    auto *qtFrench = new QTranslator(this);
    if (qtFrench->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtFrench);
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
