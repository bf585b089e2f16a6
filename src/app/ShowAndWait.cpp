#include "ShowAndWait.h"

#include "VxWindow.h"

#include <QEventLoop>
#include <QPointer>

void showAndWait(VxWindow *window)
{
    if (!window || window->isClosed())
        return;
    QPointer<VxWindow> guard(window);
    QEventLoop loop;
    QObject::connect(window, &VxWindow::closed, &loop, &QEventLoop::quit);
    QObject::connect(window, &VxWindow::hiddenByProgram, &loop, &QEventLoop::quit);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    window->raise();
    window->activateWindow();
    if (guard && !guard->isClosed() && guard->isVisible())
        loop.exec();
}
