#pragma once

#include "app/QtFrench.h"

#include <QApplication>

// The application object. Start-up creates it before any window. Everything
// it shows is French, Qt's own dialogs included, whatever the user's
// environment: the French environment base is made first, so that Qt reads
// the system locale from it while the application object is made (hence no
// Q_OBJECT here: moc wants QObject as the first base).
class App : private QtFrench::Environment, public QApplication
{
public:
    App(int &argc, char **argv);
};

App *app();

// Runs the start-up steps: file types, then the main window, which opens at
// once and loads the build number and the phonetic list.
void _Startup();
