#pragma once

#include "app/WinMain.h"
#include "support/FakeDialogs.h"
#include "support/FakeEnvironment.h"
#include "support/GuiTestSupport.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTemporaryDir>

// What one window test runs in: a temporary application folder, a fake
// machine pointing at it and scripted dialogs. Destroying it closes every
// window still open (their questions answered by the fake) before the fakes go.
// The system's double-click interval is 0, so that a test may click a window
// as soon as it shows (windows that appear where another stood ignore
// clicks for that interval); the tests of that interval set their own.
struct GuiFixture {
    QTemporaryDir dir;
    FakeEnvironment env;
    FakeDialogs dialogs;
    const int systemDoubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();

    GuiFixture()
    {
        env.appFolder = dir.path();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    }
    ~GuiFixture()
    {
        GuiTest::closeAllWindows();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(systemDoubleClick);
    }

    // Opens the main window as start-up does; what start-up reported (a
    // missing phonetic list, say) is not the business of the test.
    WinMain *startMainWindow()
    {
        WinMain *w = winMain();
        dialogs.messages.clear();
        return w;
    }

    GuiFixture(const GuiFixture &) = delete;
    GuiFixture &operator=(const GuiFixture &) = delete;
};
