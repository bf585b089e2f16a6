/*
 * Starts the program: on Linux it stops unless a display is configured, then builds the App, runs
 * _Startup and enters the event loop.
 */
#include "App.h"
#include "TextFiles.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
#ifdef Q_OS_LINUX
    // An explicit QT_QPA_PLATFORM also lets the program run, even when neither display variable is
    // set.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("Vernalix a besoin d'un écran graphique : aucun affichage n'est disponible "
                   "(DISPLAY n'est pas défini).\n",
                   stderr);
        return EXIT_FAILURE;
    }
#endif
    TextFiles::ignoreFileSizeSignal();
    App application(argc, argv);
    _Startup();
    return application.exec();
}
