#include "ShowAndWait.h"

#include "VxWindow.h"

#include <QCoreApplication>

#include <algorithm>
#include <deque>
#include <vector>

namespace {
bool g_waitsEnded = false;
int g_holds = 0;
bool g_resumesPosted = false;
// Every handler suspended at a wait, in the order it began to wait.
std::vector<WindowClosing *> g_waiting;
// Those of them whose window has ended, in the order the windows ended.
std::deque<WindowClosing *> g_ended;
} // namespace

// The book of waits: who waits, whose window has ended, and when they go on.
class Waits
{
public:
    static void suspended(WindowClosing *wait) { g_waiting.push_back(wait); }

    static void forget(WindowClosing *wait)
    {
        std::erase(g_waiting, wait);
        std::erase(g_ended, wait);
    }

    static void windowEnded(WindowClosing *wait)
    {
        wait->disconnectWatch();
        g_ended.push_back(wait);
        postResumes();
    }

    // The handlers go on from the event loop, after the close that ended
    // their wait has finished, never inside it.
    static void postResumes()
    {
        if (g_resumesPosted || g_holds > 0 || g_ended.empty() || !QCoreApplication::instance())
            return;
        g_resumesPosted = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), &Waits::resumeEnded,
                                  Qt::QueuedConnection);
    }

    static void resumeEnded()
    {
        g_resumesPosted = false;
        // A handler that goes on may show a modal dialog: the next one waits
        // until that dialog has closed.
        while (g_holds == 0 && !g_ended.empty())
            resume(g_ended.front(), false);
    }

    static void endAll()
    {
        g_waitsEnded = true;
        while (!g_waiting.empty())
            resume(g_waiting.front(), true);
    }

private:
    static void resume(WindowClosing *wait, bool endedByProgram)
    {
        forget(wait);
        wait->disconnectWatch();
        wait->m_endedByProgram = endedByProgram;
        // The awaiter lives in the handler's frame, which may be gone once
        // the handler has run on.
        const std::coroutine_handle<> handler = wait->m_handler;
        handler.resume();
    }
};

WindowClosing::WindowClosing(VxWindow *window)
    : m_window(window)
{
}

WindowClosing::~WindowClosing()
{
    disconnectWatch();
    Waits::forget(this);
}

bool WindowClosing::await_ready() const noexcept
{
    return g_waitsEnded || !m_window || m_window->isClosed() || !m_window->isVisible();
}

void WindowClosing::await_suspend(std::coroutine_handle<> handler)
{
    m_handler = handler;
    Waits::suspended(this);
    const auto ended = [this] { Waits::windowEnded(this); };
    m_watch[0] = QObject::connect(m_window, &VxWindow::closed, ended);
    m_watch[1] = QObject::connect(m_window, &VxWindow::hiddenByProgram, ended);
    m_watch[2] = QObject::connect(m_window, &QObject::destroyed, ended);
}

void WindowClosing::await_resume() const
{
    // A wait begun once the waits had ended never suspended.
    if (m_endedByProgram || (!m_handler && g_waitsEnded))
        throw WaitEnded();
}

void WindowClosing::disconnectWatch()
{
    for (QMetaObject::Connection &connection : m_watch)
        QObject::disconnect(connection);
}

WindowClosing showAndWait(VxWindow *window)
{
    if (window && !window->isClosed() && !g_waitsEnded) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    return WindowClosing(window);
}

HoldResumes::HoldResumes()
{
    ++g_holds;
}

HoldResumes::~HoldResumes()
{
    if (--g_holds == 0)
        Waits::postResumes();
}

void endAllWaits()
{
    Waits::endAll();
}

void allowWaitsAgain()
{
    g_waitsEnded = false;
}

int waitingHandlers()
{
    return int(g_waiting.size());
}
