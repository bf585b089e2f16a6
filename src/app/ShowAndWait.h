#pragma once

#include <QMetaObject>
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
//
// A handler never goes on inside a modal dialog's loop, nor while the quit
// is closing windows: its window's end is noted, and it goes on from the
// main event loop once the last dialog has closed (see HoldResumes). Once
// the quit is certain, every handler still waiting is unwound at its wait
// (see endAllWaits).

// What a handler waits on: the end of the window's show, i.e. the window
// closed, hidden by the program or destroyed.
class WindowClosing
{
public:
    explicit WindowClosing(VxWindow *window);
    // Copied before the wait begins (by the coroutine machinery), never
    // once suspended: a copy carries the window only.
    WindowClosing(const WindowClosing &other)
        : m_window(other.m_window)
    {
    }
    WindowClosing &operator=(const WindowClosing &) = delete;
    ~WindowClosing();

    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> handler);
    // Unwinds the handler (WaitEnded) when the program ended the wait.
    void await_resume() const;

private:
    friend class Waits;
    void disconnectWatch();

    QPointer<VxWindow> m_window;
    std::coroutine_handle<> m_handler;
    QMetaObject::Connection m_watch[3];
    bool m_endedByProgram = false;
};

// Thrown at the wait of a handler that the program's end cut short: no code
// after the wait runs, and the handler's coroutine frames are freed.
struct WaitEnded {
};

// Shows the window (not modal: every other window, the toolbar and the
// menus stay usable) and gives the wait for its end.
[[nodiscard]] WindowClosing showAndWait(VxWindow *window);

// While one lives, no waiting handler goes on: the code that holds it is on
// the stack below a loop that handles events (a modal dialog, the quit
// asking each window), and a handler going on there could close or delete
// the very window that code works in. When the last one goes, the handlers
// whose wait ended meanwhile go on, in the order their windows ended, from
// the event loop.
class HoldResumes
{
public:
    HoldResumes();
    ~HoldResumes();
    HoldResumes(const HoldResumes &) = delete;
    HoldResumes &operator=(const HoldResumes &) = delete;
};

// Once the quit is certain: every handler still waiting, whether its window
// has ended or not, is unwound here and now (WaitEnded, so no code after its
// wait runs), and a wait begun from then on ends the same way at once.
void endAllWaits();
// Tests, after they ended every wait, let the next test wait again.
void allowWaitsAgain();
// Handlers suspended at a wait, their window ended or not.
int waitingHandlers();
