#pragma once

#include "app/WinMain.h"
#include "support/FakeDialogs.h"
#include "support/FakeEnvironment.h"
#include "support/GuiTestSupport.h"

#include <QTemporaryDir>

// What one window test runs in: a temporary application folder, a fake
// machine pointing at it and scripted dialogs. Destroying it closes every
// window still open (their questions answered by the fake) before the fakes go.
struct GuiFixture {
    QTemporaryDir dir;
    FakeEnvironment env;
    FakeDialogs dialogs;

    GuiFixture() { env.appFolder = dir.path(); }
    ~GuiFixture() { GuiTest::closeAllWindows(); }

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
