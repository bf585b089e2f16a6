// The life every window shares: one shared instance re-created after close,
// and quitting through the windows' close questions.
#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "app/VxWindow.h"
#include "support/GuiTestSupport.h"

#include <QTest>

// Counts Event_Open calls and can refuse its close, so the tests see when sharedInstance builds a
// new window.
class CountingWindow : public VxWindow
{
    Q_OBJECT
public:
    // Shared by every instance; cleanup sets it back to zero so each test counts from a fresh
    // start.
    static inline int opens = 0;
    bool refuseClose = false;
    // A fresh instance holds the default, so a changed value shows that the same object came back.
    QString content = QStringLiteral("default");
    void Event_Open() override { ++opens; }
    bool Event_CancelClose(bool) override { return refuseClose; }
};

// A second window type, so quitting has more than one shared instance to close.
class OtherWindow : public VxWindow
{
    Q_OBJECT
};

// Windows that write down when they are asked to close.
class AskedWindow : public VxWindow
{
    Q_OBJECT
public:
    // Names of the windows in the order they are asked to close; the test clears it before
    // quitting.
    static inline QStringList asked;
    bool refuseClose = false;
    bool Event_CancelClose(bool) override
    {
        asked << objectName();
        return refuseClose;
    }
};
// Three distinct types, so each gets its own shared instance and records its own name.
struct FirstWindow : AskedWindow {
    FirstWindow() { setObjectName(QStringLiteral("first")); }
};
struct SecondWindow : AskedWindow {
    SecondWindow() { setObjectName(QStringLiteral("second")); }
};
struct ThirdWindow : AskedWindow {
    ThirdWindow() { setObjectName(QStringLiteral("third")); }
};

class TestWindowLifecycle : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Closes the remaining windows after every test slot, so shared instances never carry over
        // into the next test.
        GuiTest::closeAllWindows();
        CountingWindow::opens = 0;
    }

    void sharedInstanceIsCreatedOnceAndAfreshAfterClose()
    {
        CountingWindow *first = sharedInstance<CountingWindow>();
        QVERIFY(first->isVisible());
        QCOMPARE(CountingWindow::opens, 1);
        first->content = QStringLiteral("changed");
        QCOMPARE(sharedInstance<CountingWindow>(), first);
        QCOMPARE(CountingWindow::opens, 1);

        first->close();
        // Forgotten at once: the very next use, in the same handler, is new.
        QVERIFY(existingInstance<CountingWindow>() == nullptr);
        CountingWindow *second = sharedInstance<CountingWindow>();
        QVERIFY(second != first);
        QCOMPARE(second->content, QStringLiteral("default"));
        QCOMPARE(CountingWindow::opens, 2);
    }

    void refusedCloseKeepsTheInstance()
    {
        CountingWindow *w = sharedInstance<CountingWindow>();
        w->refuseClose = true;
        // close returns false when Event_CancelClose refuses, and the instance stays registered.
        QVERIFY(!w->close());
        QCOMPARE(existingInstance<CountingWindow>(), w);
        // Cleared so that cleanup can close this window.
        w->refuseClose = false;
    }

    void quittingClosesTheWindowsAndStopsWhenOneRefuses()
    {
        CountingWindow *refusing = sharedInstance<CountingWindow>();
        OtherWindow *other = sharedInstance<OtherWindow>();
        refusing->refuseClose = true;
        // A refused close stops the whole quit: quitProgram returns false and appQuitting reports
        // false afterwards.
        QVERIFY(!quitProgram());
        QVERIFY(existingInstance<CountingWindow>() == refusing);
        QVERIFY(!VxWindow::appQuitting());

        refusing->refuseClose = false;
        QVERIFY(quitProgram());
        QVERIFY(existingInstance<CountingWindow>() == nullptr);
        QVERIFY(existingInstance<OtherWindow>() == nullptr);
        Q_UNUSED(other);
    }

    void quittingAsksTheNewestWindowFirst()
    {
        // Built in this order; the third reuses nothing of the first.
        sharedInstance<FirstWindow>();
        sharedInstance<SecondWindow>()->refuseClose = true;
        sharedInstance<ThirdWindow>();
        AskedWindow::asked.clear();

        // The second refuses: the third has gone, the first was never asked.
        QVERIFY(!quitProgram());
        // Newest first: the third window is asked and closes, then the second refuses, so the quit
        // stops before the first.
        QCOMPARE(AskedWindow::asked, QStringList({"third", "second"}));
        QVERIFY(existingInstance<ThirdWindow>() == nullptr);
        QVERIFY(existingInstance<FirstWindow>());

        existingInstance<SecondWindow>()->refuseClose = false;
        QVERIFY(quitProgram());
        // The second quit asks only the windows that remain, again newest first.
        QCOMPARE(AskedWindow::asked, QStringList({"third", "second", "second", "first"}));
    }
};

QTEST_MAIN(TestWindowLifecycle)
#include "test_window_lifecycle.moc"
