#pragma once

#include <QPointer>

#include <coroutine>

class VxWindow;

// A handler that waits on a window returns QCoro::Task<> and writes
//     const QPointer<WinX> self(this);
//     co_await showAndWait(window);
//     if (!self || self->isClosed()) co_return;
// It returns to its caller at the wait and resumes from the event loop when
// that window closes, whatever else is waiting; by then any window or data
// it held may be gone, so it checks before touching them.

// What a handler waits on: the end of the window's show, i.e. the window
// closed, hidden by the program or destroyed.
class WindowClosing
{
public:
    explicit WindowClosing(VxWindow *window);

    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> handler);
    // Unwinds the handler (WaitEnded) when the program ended the wait.
    void await_resume() const;

private:
    QPointer<VxWindow> m_window;
    bool m_endedByProgram = false;
};

// Thrown at the wait of a handler that the program's end cut short: no code
// after the wait runs, and the handler's coroutine frames are freed.
struct WaitEnded {
};

// Shows the window (not modal: every other window, the toolbar and the
// menus stay usable) and gives the wait for its end.
[[nodiscard]] WindowClosing showAndWait(VxWindow *window);

// Once the quit is certain, no waiting handler goes on any more: the windows
// it would go on with are being destroyed. Tests set it back.
void setWaitsEnded(bool ended);
bool waitsEnded();
