#include "ShowAndWait.h"

#include "VxWindow.h"

#include <QCoreApplication>

#include <memory>

namespace {
bool g_waitsEnded = false;
}

void setWaitsEnded(bool ended)
{
    g_waitsEnded = ended;
}

bool waitsEnded()
{
    return g_waitsEnded;
}

WindowClosing::WindowClosing(VxWindow *window)
    : m_window(window)
{
}

bool WindowClosing::await_ready() const noexcept
{
    return !m_window || m_window->isClosed() || !m_window->isVisible();
}

void WindowClosing::await_suspend(std::coroutine_handle<> handler)
{
    // The watch carries the connections; it goes with the first end seen.
    auto *watch = new QObject;
    auto seen = std::make_shared<bool>(false);
    auto ended = [this, watch, handler, seen] {
        if (*seen)
            return;
        *seen = true;
        watch->deleteLater();
        // The handler goes on from the event loop, after the close that
        // ended its wait has finished, never inside it. This awaiter lives
        // in the handler's frame until then.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, handler] {
                m_endedByProgram = g_waitsEnded;
                handler.resume();
            },
            Qt::QueuedConnection);
    };
    QObject::connect(m_window, &VxWindow::closed, watch, ended);
    QObject::connect(m_window, &VxWindow::hiddenByProgram, watch, ended);
    QObject::connect(m_window, &QObject::destroyed, watch, ended);
}

void WindowClosing::await_resume() const
{
    if (m_endedByProgram)
        throw WaitEnded();
}

WindowClosing showAndWait(VxWindow *window)
{
    if (window && !window->isClosed()) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    return WindowClosing(window);
}
