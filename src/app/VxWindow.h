#pragma once

#include <QHash>
#include <QWidget>

#include <functional>

class MenuBarMain;
class QBoxLayout;
class QPushButton;

// Base of every window of the program. It gives each window the life the
// rest of the program relies on:
//  - Event_Open runs once, right after construction (see sharedInstance);
//  - every close (close box, button, another window's close(), quitting)
//    first asks Event_CancelClose, which may refuse it, then runs
//    Event_Close; the window then counts as closed at once and is deleted
//    later, so that the next use of its class builds a fresh one;
//  - closed() and hiddenByProgram() end a show-and-wait on the window.
// A window that carries the menu bar builds it with installMenuBar() and
// binds its handlers by item name with addMenuHandler().
class VxWindow : public QWidget
{
    Q_OBJECT
public:
    explicit VxWindow(QWidget *parent = nullptr);
    ~VxWindow() override;

    bool isClosed() const { return m_closed; }
    // Rises with every window built: a larger number is a newer window.
    quint64 creationOrder() const { return m_creationOrder; }
    // Whether creating the shared instance shows the window.
    bool visibleAtCreation() const { return m_visibleAtCreation; }

    // Runs Event_Open once; called by the shared instance helper.
    void open();

    virtual void Event_Open() {}
    // True refuses the close. appQuitting tells whether the whole program
    // is quitting.
    virtual bool Event_CancelClose(bool appQuitting)
    {
        Q_UNUSED(appQuitting);
        return false;
    }
    virtual void Event_Close() {}
    virtual void Event_EnableMenuItems() {}

    MenuBarMain *menuBarMain() const { return m_menuBar; }
    // Recomputes which menu items are enabled, as before a menu opens.
    void updateMenus();
    // Runs the handler bound to a menu item; false when none is bound.
    bool runMenuHandler(const QString &itemName);
    bool hasMenuHandler(const QString &itemName) const { return m_menuHandlers.contains(itemName); }

    // Set while the program runs its quit: the close question reads it.
    static bool appQuitting();
    static void setAppQuitting(bool quitting);

signals:
    void closed();
    void hiddenByProgram();

protected:
    void setVisibleAtCreation(bool visible) { m_visibleAtCreation = visible; }
    // A title bar with a close box and a minimise box, and no maximise box.
    void setCloseAndMinimiseBoxesOnly()
    {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    }
    // A window of fixed size with close and minimise boxes, at the centre of
    // the main screen.
    void setFixedFrame(int width, int height);
    // The window's default button: drawn as such, and pressed by Return and
    // Enter wherever the focus is (a plain window, unlike a dialog, does not
    // do it by itself). Keys a focused control takes for itself, such as a
    // line break in a text area, never reach it.
    void setDefaultButton(QPushButton *button);
    // Builds this window's menu bar and puts it on top of the layout.
    void installMenuBar(QBoxLayout *layout);
    // The handler's result is read by nothing. A handler that waits on a
    // window is a coroutine: starting it is all the dispatch does, and it goes
    // on by itself when that window closes.
    template<class Handler>
    void addMenuHandler(const QString &itemName, Handler handler)
    {
        m_menuHandlers.insert(itemName, [handler] { (void)handler(); });
    }

    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool m_closed = false;
    bool m_closing = false;
    bool m_opened = false;
    bool m_visibleAtCreation = true;
    quint64 m_creationOrder = 0;
    MenuBarMain *m_menuBar = nullptr;
    QPushButton *m_defaultButton = nullptr;
    QHash<QString, std::function<void()>> m_menuHandlers;
};
