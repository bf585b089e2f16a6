// Waiting on windows: each waiting handler goes on when its own window ends,
// whatever else waits, and never after the program has begun to end.
#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "app/ShowAndWait.h"
#include "app/VxWindow.h"
#include "support/GuiTestSupport.h"

#include "app/Dialogs.h"

#include <QApplication>
#include <QCoroTask>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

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

// Lives in a handler's coroutine frame: the count of live ones says how many
// frames are still there.
struct FrameProbe {
    static inline int live = 0;
    FrameProbe() { ++live; }
    ~FrameProbe() { --live; }
    FrameProbe(const FrameProbe &) = delete;
};

QCoro::Task<> probedWait(VxWindow *window, QString name)
{
    const FrameProbe probe;
    co_await showAndWait(window);
    g_resumed << name;
}

// A handler that waits inside a step of its own: two frames.
QCoro::Task<> probedNestedWait(VxWindow *window, QString name)
{
    const FrameProbe probe;
    co_await probedWait(window, name + QStringLiteral(" (step)"));
    g_resumed << name;
}

// Shows one of the program's modal dialogs, the real one, and waits for it
// to be closed.
void runRealDialog(const QString &kind)
{
    Dialogs &real = Dialogs::current();
    if (kind == QLatin1String("message"))
        real.message({QStringLiteral("Un message"), QString(), MsgIcon::Note});
    else if (kind == QLatin1String("question"))
        real.ask({MsgIcon::Caution, QString(), QStringLiteral("Une question ?"), QString(),
                  QStringLiteral("Sauvegarder"), QStringLiteral("Continuer")});
    else if (kind == QLatin1String("open"))
        real.openFile(QStringLiteral("text"));
    else
        real.saveFile(QStringLiteral("Nouveau"), QStringLiteral("text"));
}

// A window whose close asks, as a close question does: the event loop turns
// while it asks, and it says what had gone on by then.
struct AskingWindow : VxWindow {
    static inline bool refuse = false;
    static inline QStringList resumedWhileAsking;
    bool Event_CancelClose(bool) override
    {
        GuiTest::settle();
        resumedWhileAsking = g_resumed;
        return refuse;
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
        FrameProbe::live = 0;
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

    // The program runs no event after its quit: whatever a waiting handler
    // holds must be freed by the quit itself.
    void aQuitFreesEveryWaitingHandlerAtOnce()
    {
        probedWait(openShared("A"), "A");
        probedNestedWait(openShared("B"), "B");
        probedWait(openShared("C"), "C");
        // C's wait has ended but the handler has not gone on yet.
        existing("C")->close();
        QCOMPARE(FrameProbe::live, 4);
        QCOMPARE(waitingHandlers(), 3);

        QVERIFY(quitProgram());
        QCOMPARE(FrameProbe::live, 0);
        QCOMPARE(waitingHandlers(), 0);
        QVERIFY(g_resumed.isEmpty());
        // A wait begun after the quit ends at once.
        probedWait(sharedInstance<WindowA>(), "late");
        QCOMPARE(FrameProbe::live, 0);
        GuiTest::settle();
        QVERIFY(g_resumed.isEmpty());
    }

    // The quit asks each window in turn; none of the handlers whose window
    // it has closed goes on before the quit is settled.
    void noHandlerGoesOnWhileTheQuitAsks_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QStringList>("resumedAfter");
        QTest::newRow("quit refused: they go on after it") << true << QStringList{"B", "A"};
        QTest::newRow("quit goes on: they are unwound") << false << QStringList();
    }

    void noHandlerGoesOnWhileTheQuitAsks()
    {
        QFETCH(bool, refuse);
        QFETCH(QStringList, resumedAfter);
        AskingWindow::refuse = refuse;
        AskingWindow::resumedWhileAsking = {QStringLiteral("not asked")};
        // Built first, so asked last: A and B have closed by then.
        sharedInstance<AskingWindow>();
        probedWait(openShared("A"), "A");
        probedWait(openShared("B"), "B");
        QCOMPARE(quitProgram(), !refuse);
        QCOMPARE(AskingWindow::resumedWhileAsking, QStringList());
        GuiTest::settle();
        QCOMPARE(g_resumed, resumedAfter);
        QCOMPARE(FrameProbe::live, 0);
        AskingWindow::refuse = false;
        if (AskingWindow *still = existingInstance<AskingWindow>())
            still->close();
    }

    // A modal dialog runs its own event loop over the code that opened it;
    // a handler that went on there could delete that code's window under the
    // dialog. Its wait may end before the dialog opens, in the same pass of
    // the event loop, or while it is open.
    void aHandlerNeverGoesOnInsideAModalDialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("endedBeforeItOpens");
        for (const char *dialog : {"message", "question", "open", "save"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, ended before").arg(dialog))) << dialog << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, ended while open").arg(dialog))) << dialog << false;
        }
    }

    void aHandlerNeverGoesOnInsideAModalDialog()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, endedBeforeItOpens);
        showThenLog(openShared("A"), "A");
        if (endedBeforeItOpens)
            existing("A")->close();
        bool dialogSeen = false;
        QStringList resumedInside{QStringLiteral("never looked")};
        QTimer::singleShot(0, [&] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            dialogSeen = modal != nullptr;
            if (!endedBeforeItOpens)
                existing("A")->close();
            GuiTest::settle();
            resumedInside = g_resumed;
            if (modal)
                modal->reject();
        });
        runRealDialog(dialog);
        QVERIFY(dialogSeen);
        QCOMPARE(resumedInside, QStringList());
        // Not on the dialog's way out either: from the event loop.
        QCOMPARE(g_resumed, QStringList());
        GuiTest::settle();
        QCOMPARE(g_resumed, QStringList{"A"});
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
