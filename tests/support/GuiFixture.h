#pragma once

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

    GuiFixture(const GuiFixture &) = delete;
    GuiFixture &operator=(const GuiFixture &) = delete;
};
