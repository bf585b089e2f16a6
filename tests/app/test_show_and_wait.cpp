// Waiting on windows: each waiting handler goes on when its own window ends,
// whatever else waits, and never after the program has begun to end.
#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "app/ShowAndWait.h"
#include "app/VxWindow.h"
#include "support/GuiTestSupport.h"

#include <QCoroTask>
#include <QPointer>
#include <QTest>

namespace {

struct WindowA : VxWindow {
};
struct WindowB : VxWindow {
};
struct WindowC : VxWindow {
};

// The log of handlers that went on after their wait, in the order they did.
QStringList g_resumed;

// A toolbar-like handler: shows a window and writes down when it goes on.
QCoro::Task<> showThenLog(VxWindow *window, QString name)
{
    co_await showAndWait(window);
    g_resumed << name;
}

template<class W>
VxWindow *instance(bool create)
{
    return create ? sharedInstance<W>() : existingInstance<W>();
}

// The window named A, B or C: opened (or reached) when create, else the one
// still open, if any.
VxWindow *window(const QString &name, bool create)
{
    if (name == QLatin1String("A"))
        return instance<WindowA>(create);
    if (name == QLatin1String("B"))
        return instance<WindowB>(create);
    return instance<WindowC>(create);
}

VxWindow *openShared(const QString &name)
{
    return window(name, true);
}

VxWindow *existing(const QString &name)
{
    return window(name, false);
}

// A tool window whose handler waits on a dialog, then writes into itself.
struct DialogWindow : VxWindow {
};
struct ToolWindow : VxWindow {
    static inline int wroteAfterWait = 0;
    static inline int endedQuietly = 0;
    QString result;

    QCoro::Task<> act()
    {
        const QPointer<ToolWindow> self(this);
        co_await showAndWait(sharedInstance<DialogWindow>());
        if (!self || self->isClosed()) {
            ++endedQuietly;
            co_return;
        }
        result = QStringLiteral("written");
        ++wroteAfterWait;
    }
};

} // namespace

class TestShowAndWait : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        g_resumed.clear();
        ToolWindow::wroteAfterWait = 0;
        ToolWindow::endedQuietly = 0;
    }

    void cleanup() { GuiTest::closeAllWindows(); }

    // Windows are opened in the order A, B(, C), each by its own handler
    // while the earlier ones still wait, then closed in the order given.
    void eachHandlerResumesWhenItsOwnWindowCloses_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("closeOrder");
        const QStringList two{"A", "B"};
        const QStringList three{"A", "B", "C"};
        QTest::newRow("AB, first opened closed first") << two << QStringList{"A", "B"};
        QTest::newRow("AB, last opened closed first") << two << QStringList{"B", "A"};
        for (const QStringList &order : {QStringList{"A", "B", "C"}, QStringList{"A", "C", "B"},
                                         QStringList{"B", "A", "C"}, QStringList{"B", "C", "A"},
                                         QStringList{"C", "A", "B"}, QStringList{"C", "B", "A"}})
            QTest::newRow(qPrintable("ABC closed " + order.join(QString()))) << three << order;
    }

    void eachHandlerResumesWhenItsOwnWindowCloses()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, closeOrder);
        for (const QString &name : opened) {
            showThenLog(openShared(name), name);
            // The handler returned at its wait: nothing went on yet.
            QVERIFY(g_resumed.isEmpty());
        }
        QStringList expected;
        for (const QString &name : closeOrder) {
            VxWindow *w = existing(name);
            QVERIFY(w && w->isVisible());
            w->close();
            // Never inside the close itself...
            QCOMPARE(g_resumed, expected);
            GuiTest::settle();
            // ...and right after it, this handler and no other.
            expected << name;
            QCOMPARE(g_resumed, expected);
        }
    }

    void aWindowHiddenByTheProgramOrDestroyedEndsItsWait_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("hidden") << "hide";
        QTest::newRow("destroyed") << "delete";
    }

    void aWindowHiddenByTheProgramOrDestroyedEndsItsWait()
    {
        QFETCH(QString, how);
        showThenLog(openShared("A"), "A");
        showThenLog(openShared("B"), "B");
        VxWindow *a = existing("A");
        if (how == QLatin1String("hide"))
            a->hide();
        else
            delete a;
        GuiTest::settle();
        QCOMPARE(g_resumed, QStringList{"A"});
    }

    void aWaitOnAClosedWindowGoesOnAtOnce()
    {
        VxWindow *a = openShared("A");
        a->close();
        showThenLog(a, "A");
        QCOMPARE(g_resumed, QStringList{"A"});
        showThenLog(nullptr, "none");
        QCOMPARE(g_resumed, (QStringList{"A", "none"}));
    }

    void aHandlerWhoseWindowClosedDuringTheWaitEndsWithoutTouchingIt()
    {
        ToolWindow *tool = sharedInstance<ToolWindow>();
        tool->act();
        tool->close();
        GuiTest::settle();
        QCOMPARE(ToolWindow::endedQuietly, 0); // still waiting on its dialog
        existingInstance<DialogWindow>()->close();
        GuiTest::settle();
        QCOMPARE(ToolWindow::endedQuietly, 1);
        QCOMPARE(ToolWindow::wroteAfterWait, 0);
        // The tool window was not created again by the handler.
        QVERIFY(!existingInstance<ToolWindow>());
    }

    void aHandlerWhoseWindowStayedOpenWritesItsResult()
    {
        ToolWindow *tool = sharedInstance<ToolWindow>();
        tool->act();
        existingInstance<DialogWindow>()->close();
        QVERIFY(tool->result.isEmpty());
        GuiTest::settle();
        QCOMPARE(tool->result, QStringLiteral("written"));
    }

    void quittingWithHandlersWaitingResumesNone()
    {
        showThenLog(openShared("A"), "A");
        showThenLog(openShared("B"), "B");
        sharedInstance<ToolWindow>()->act();
        QVERIFY(quitProgram());
        GuiTest::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GuiTest::settle();
        QVERIFY(g_resumed.isEmpty());
        QCOMPARE(ToolWindow::endedQuietly + ToolWindow::wroteAfterWait, 0);
        QVERIFY(!existingInstance<WindowA>() && !existingInstance<WindowB>());
    }

    void aRefusedQuitLetsTheClosedWindowsHandlersGoOn()
    {
        struct Refusing : VxWindow {
            bool Event_CancelClose(bool) override { return true; }
        };
        // Built first, so asked last: A and B close before it refuses.
        sharedInstance<Refusing>();
        showThenLog(openShared("A"), "A");
        showThenLog(openShared("B"), "B");
        QVERIFY(!quitProgram());
        GuiTest::settle();
        QCOMPARE(g_resumed, (QStringList{"B", "A"}));
        existingInstance<Refusing>()->deleteLater();
    }
};

QTEST_MAIN(TestShowAndWait)
#include "test_show_and_wait.moc"
