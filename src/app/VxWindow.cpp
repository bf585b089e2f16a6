/*
 * Runs the life every window shares. A creation count orders windows, and open() shows the window
 * and runs Event_Open once. Activation refreshes the menu bar, and closeEvent asks
 * Event_CancelClose before running Event_Close and emitting closed. A process-wide flag tells the
 * close question whether the program is quitting, and Return or Enter presses the default button.
 */
#include "VxWindow.h"

#include "MenuBarMain.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {
bool g_appQuitting = false;
// Counts every window built; the pre-increment gives the first window 1, so no built window has
// the order 0.
quint64 g_windowsBuilt = 0;
}

VxWindow::VxWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_creationOrder(++g_windowsBuilt)
{
    // An accepted close deletes the window later, which is why m_closed marks it closed at once.
    setAttribute(Qt::WA_DeleteOnClose);
}

VxWindow::~VxWindow() = default;

void VxWindow::open()
{
    if (m_opened)
        return;
    m_opened = true;
    if (m_visibleAtCreation)
        show();
    Event_Open();
}

void VxWindow::updateMenus()
{
    if (!m_menuBar)
        return;
    // Automatic enabling runs first, then the window's own Event_EnableMenuItems, which can change
    // what it set.
    m_menuBar->applyAutomaticEnabling();
    Event_EnableMenuItems();
}

bool VxWindow::runMenuHandler(const QString &itemName)
{
    const auto it = m_menuHandlers.constFind(itemName);
    if (it == m_menuHandlers.constEnd())
        return false;
    // Copy: the handler may close this window.
    const std::function<void()> handler = it.value();
    handler();
    return true;
}

bool VxWindow::appQuitting()
{
    return g_appQuitting;
}

void VxWindow::setAppQuitting(bool quitting)
{
    g_appQuitting = quitting;
}

void VxWindow::setFixedFrame(int width, int height)
{
    setCloseAndMinimiseBoxesOnly();
    setFixedSize(width, height);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void VxWindow::installMenuBar(QBoxLayout *layout)
{
    m_menuBar = new MenuBarMain(this);
    layout->setMenuBar(m_menuBar);
}

void VxWindow::closeEvent(QCloseEvent *event)
{
    // A second close while the close question is up waits for that answer.
    if (m_closed || m_closing) {
        event->ignore();
        return;
    }
    // m_closing is set only while Event_CancelClose runs, since that question may let other
    // events, and another close, through.
    m_closing = true;
    const bool refused = Event_CancelClose(g_appQuitting);
    m_closing = false;
    if (refused) {
        event->ignore();
        return;
    }
    Event_Close();
    // The window is marked closed before closed() is emitted, so a listener reading isClosed
    // already sees it closed.
    m_closed = true;
    event->accept();
    emit closed();
}

void VxWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A minimised window is hidden by the window system, not by the program.
    if (!event->spontaneous())
        emit hiddenByProgram();
}

void VxWindow::setDefaultButton(QPushButton *button)
{
    button->setDefault(true);
    m_defaultButton = button;
}

void VxWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_defaultButton && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        m_defaultButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool VxWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        updateMenus();
    return QWidget::event(event);
}
