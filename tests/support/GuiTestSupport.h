#pragma once

#include "app/SharedInstance.h"

#include <QString>

#include <functional>

class QAction;
class QWidget;
class VxWindow;

// Helpers for window tests.
namespace GuiTest {

// Closes every window of the program that is still open (the close
// questions answer from whatever FakeDialogs holds) and deletes them.
void closeAllWindows();

// The menu item of a window's bar; fails the test when it is missing.
QAction *menuItem(VxWindow *window, const QString &name);

// Brings the window's menus up to date, then triggers the item; returns
// false (and triggers nothing) when the item is disabled.
bool triggerMenu(VxWindow *window, const QString &name);

// Runs fn from the event loop as soon as the current call starts waiting.
void whenWaiting(std::function<void()> fn);

// Runs body on the shared window of class W while the current call waits on
// it, then closes that window (as its close box would) if body left it open,
// so that the wait always ends.
template<class W>
void duringShow(std::function<void(W *)> body)
{
    whenWaiting([body] {
        if (W *w = existingInstance<W>())
            body(w);
        if (W *w = existingInstance<W>())
            w->close();
    });
}

// Writes bytes to a file, creating folders.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

} // namespace GuiTest
