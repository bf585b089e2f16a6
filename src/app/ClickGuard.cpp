#include "ClickGuard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Watches the window for its showing, and every mouse button event of the
// program for those aimed at the window or its controls: a click goes to
// the control under the pointer, never through the window itself.
class ClickGuard : public QObject
{
public:
    explicit ClickGuard(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == m_window) {
                m_interval = QApplication::doubleClickInterval();
                m_shown.start();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return justShown() && aimsAtWindow(watched);
        default:
            break;
        }
        return false;
    }

private:
    bool justShown() const { return m_shown.isValid() && m_shown.elapsed() < m_interval; }

    bool aimsAtWindow(QObject *watched) const
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && m_window && widget->window() == m_window;
    }

    QPointer<QWidget> m_window;
    QElapsedTimer m_shown;
    int m_interval = 0;
};

} // namespace

void ignoreClicksRightAfterShow(QWidget *window)
{
    new ClickGuard(window);
}
