#pragma once

#include <QApplication>

// The application object. Start-up creates it before any window.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
};

App *app();

// Runs the start-up steps: file types, then the main window, which opens at
// once and loads the build number and the phonetic list.
void _Startup();
