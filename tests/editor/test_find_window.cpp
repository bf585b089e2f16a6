// Find and replace as the user drives it: the editor's menu items open the
// find window, each button does one step on the editor and closes it.
#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "app/WinMain.h"
#include "editor/FindWindow.h"
#include "editor/WinText.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

// The editor's selection as start and length, compared in QCOMPARE through the defaulted ==.
struct Selection {
    int start, length;
    bool operator==(const Selection &) const = default;
};

// QTest calls this overload to print a Selection when a QCOMPARE fails. It frees the string that
// qstrdup returns.
char *toString(const Selection &s)
{
    return qstrdup(qPrintable(QStringLiteral("(%1, %2)").arg(s.start).arg(s.length)));
}

// Length is selectionEnd - selectionStart, so a bare cursor gives length 0.
Selection selectionOf(WinText *e)
{
    const QTextCursor c = e->TextField->textCursor();
    return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
}

} // namespace

// Each test drives the find window through the editor's menu items. It then reads the editor's
// fields and the beeps and messages that m_fx->dialogs recorded.
class TestFindWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;

    // Sets the text of the shared editor. setPlainText leaves the cursor at 0 with no selection.
    WinText *editorWith(const QString &text)
    {
        WinText *e = sharedInstance<WinText>();
        e->TextField->setPlainText(text);
        return e;
    }

    // Returns nullptr when the menu item cannot be triggered. Otherwise it returns the FindWindow
    // instance that the item brought up.
    FindWindow *open(WinText *e, const char *item)
    {
        if (!GuiTest::triggerMenu(e, QString::fromLatin1(item)))
            return nullptr;
        return existingInstance<FindWindow>();
    }

    // "Chercher..." then the Chercher button, with `what` typed in when given.
    void search(WinText *e, const QString &what = QString())
    {
        // "EditFind" always opens on tab 0.
        FindWindow *w = open(e, "EditFind");
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->TabPanel1->currentIndex(), 0);
        // A null `what` leaves the field as the window filled it, so the previous search text is
        // used again. Otherwise the field is cleared and typed into key by key, as a user would.
        if (!what.isNull()) {
            w->FindText->clear();
            QTest::keyClicks(w->FindText, what);
        }
        QVERIFY(w->FindButton->isEnabled());
        w->FindButton->click();
        // Each button closes the window after its one step.
        QVERIFY(w->isClosed());
    }

    void replace(WinText *e, const QString &what, const QString &with)
    {
        FindWindow *w = open(e, "EditReplace");
        QVERIFY(w && w->isVisible());
        // "EditReplace" opens on tab 1. These fields are set directly rather than typed.
        QCOMPARE(w->TabPanel1->currentIndex(), 1);
        w->SearchText->setText(what);
        w->ReplaceText->setText(with);
        w->ReplaceButton->click();
        QVERIFY(w->isClosed());
    }

private slots:
    void init()
    {
        // A new fixture and main window for every test, so recorded beeps and messages start
        // empty.
        m_fx = std::make_unique<GuiFixture>();
        m_fx->startMainWindow();
    }

    void cleanup()
    {
        // Destroys the fixture after each test.
        m_fx.reset();
    }

    void searchesStepThroughTheTextThenSayNoMore()
    {
        WinText *e = editorWith(QStringLiteral("xabcabc"));
        const QString noMore = QStringLiteral("Plus d'autres occurences de \"abc\" dans ce texte.");
        // beeps and messages accumulate across rows. Each failed repeat adds one beep and one more
        // copy of the same message, while the selection stays on the last match.
        struct Row { Selection selected; int lastFound; int beeps; QStringList messages; };
        const Row rows[] = {
            {{1, 3}, 5, 0, {}},
            {{4, 3}, 8, 0, {}},
            {{4, 3}, 8, 1, {noMore}},
            {{4, 3}, 8, 2, {noMore, noMore}},
        };
        bool first = true;
        for (const Row &row : rows) {
            // Only the first search types the text. The later ones rely on the window coming back
            // prefilled.
            search(e, first ? QStringLiteral("abc") : QString());
            first = false;
            QCOMPARE(selectionOf(e), row.selected);
            QCOMPARE(e->LastFound, row.lastFound);
            QCOMPARE(m_fx->dialogs.beeps, row.beeps);
            QCOMPARE(m_fx->dialogs.messageTexts(), row.messages);
        }
        // The message is shown with an empty title.
        QCOMPARE(m_fx->dialogs.messages.first().title, QString());
    }

    void aTextNeverFoundSaysSo()
    {
        WinText *e = editorWith(QStringLiteral("xabcabc"));
        search(e, QStringLiteral("zz"));
        QCOMPARE(m_fx->dialogs.beeps, 1);
        QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{"Le texte \"zz\" n'a pas été trouvé."});
        // Nothing is found, so the cursor stays where setPlainText left it.
        QCOMPARE(selectionOf(e), (Selection{0, 0}));
    }

    void windowComesBackFilledWithTheLastSearch()
    {
        WinText *e = editorWith(QStringLiteral("xabcabc"));
        search(e, QStringLiteral("abc"));
        search(e, QStringLiteral("ABC")); // continues: another case of the same text
        QCOMPARE(selectionOf(e), (Selection{4, 3}));
        QCOMPARE(e->FindIt, QStringLiteral("abc"));

        // The window is prefilled with the editor's FindIt, which is the first spelling, not the
        // "ABC" typed last.
        FindWindow *w = open(e, "EditFind");
        QCOMPARE(w->FindText->text(), QStringLiteral("abc"));
        // The whole prefilled text is selected, so typing replaces it.
        QCOMPARE(w->FindText->selectedText(), QStringLiteral("abc"));
        QVERIFY(w->FindButton->isEnabled());
        w->CancelFind->click();
        QVERIFY(w->isClosed());

        // A search by the Chercher button leaves no replacement text, and
        // "Remplacer..." carries the search text over.
        w = open(e, "EditReplace");
        QCOMPARE(w->TabPanel1->currentIndex(), 1);
        QCOMPARE(w->SearchText->text(), QStringLiteral("abc"));
        QCOMPARE(w->ReplaceText->text(), QString());
        QVERIFY(w->ReplaceButton->isEnabled());
        w->CancelReplace->click();
    }

    // The window opens on its tab's search field, the last search selected:
    // what the user types replaces it and Return presses the tab's button.
    void opensReadyToTypeTheSearch_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("selected");
        // Chercher finds "bc" at 2 even though LastFound was 5 after "abc", because a new search
        // text starts again from the beginning.
        QTest::newRow("Chercher...") << "EditFind" << "FindText" << "xabcabc" << 2;
        // An empty replacement deletes the first "bc": "xabcabc" becomes "xaabc", with an empty
        // selection left at 2.
        QTest::newRow("Remplacer...") << "EditReplace" << "SearchText" << "xaabc" << 0;
    }
    void opensReadyToTypeTheSearch()
    {
        QFETCH(QString, item);
        QFETCH(QString, field);
        QFETCH(QString, after);
        QFETCH(int, selected);
        WinText *e = editorWith(QStringLiteral("xabcabc"));
        search(e, QStringLiteral("abc"));
        FindWindow *w = open(e, qPrintable(item));
        // Focus is only checked once the window is active, since keyboard focus follows
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto *typed = w->findChild<QLineEdit *>(field);
        // The field is looked up by its object name from the data row.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(typed));
        QCOMPARE(typed->selectedText(), QStringLiteral("abc"));

        // Typing into whatever widget has the focus proves that the keys reach the focused field.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bc"));
        QCOMPARE(typed->text(), QStringLiteral("bc"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(w->isClosed());
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        QCOMPARE(e->FindIt, QStringLiteral("bc"));
        QCOMPARE(e->TextField->toPlainText(), after);
        QCOMPARE(selectionOf(e), (Selection{2, selected}));
    }

    // Once open, the window keeps the focus in the search field of the tab
    // it shows, whichever menu item brought it up and whichever tab the
    // user clicks.
    void theFocusFollowsTheTabShown()
    {
        WinText *e = editorWith(QStringLiteral("xabcabc"));
        search(e, QStringLiteral("abc"));
        FindWindow *w = open(e, "EditFind");
        QVERIFY(QTest::qWaitForWindowActive(w));
        struct Step {
            const char *what;
            std::function<void()> act;
            int tab;
            QLineEdit *field;
        };
        // The tabs are clicked with the mouse on the tab bar, the way a user switches them.
        QTabBar *tabs = w->TabPanel1->tabBar();
        const auto clickTab = [tabs](int index) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        };
        // The second step finds tab 1 already shown, and "EditFind" leaves it there instead of
        // switching back to tab 0.
        const Step steps[] = {
            {"Remplacer... on the open window", [&] { QVERIFY(GuiTest::triggerMenu(e, "EditReplace")); }, 1,
             w->SearchText},
            {"Chercher... keeps the tab shown", [&] { QVERIFY(GuiTest::triggerMenu(e, "EditFind")); }, 1,
             w->SearchText},
            {"the Chercher tab clicked", [&] { clickTab(0); }, 0, w->FindText},
            {"the Remplacer tab clicked", [&] { clickTab(1); }, 1, w->SearchText},
        };
        for (const Step &step : steps) {
            // The user has left the field for a button.
            w->TabPanel1->currentWidget()->findChild<QPushButton *>()->setFocus();
            step.act();
            // The menu item must reuse the open window, not create another one.
            QVERIFY2(existingInstance<FindWindow>() == w, step.what);
            QCOMPARE(w->TabPanel1->currentIndex(), step.tab);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QVERIFY2(QApplication::focusWidget() == step.field, step.what);
            QVERIFY2(step.field->selectedText() == QStringLiteral("abc"), step.what);
        }
    }

    void replaceWithNothingSearchedBefore()
    {
        WinText *e = editorWith(QStringLiteral("texte"));
        FindWindow *w = open(e, "EditReplace");
        QCOMPARE(w->SearchText->text(), QString());
        QCOMPARE(w->FindText->text(), QString());
        // With an empty search field the Replace button is disabled. One typed character enables
        // it.
        QVERIFY(!w->ReplaceButton->isEnabled());
        QTest::keyClicks(w->SearchText, "t");
        QVERIFY(w->ReplaceButton->isEnabled());
        // Switching tabs carries the text over, and an empty field empties nothing.
        w->TabPanel1->setCurrentIndex(0);
        QCOMPARE(w->FindText->text(), QStringLiteral("t"));
        w->FindText->clear();
        w->TabPanel1->setCurrentIndex(1);
        QCOMPARE(w->SearchText->text(), QStringLiteral("t"));
    }

    // Each replace() opens the window and replaces one occurrence only, so the second row needs
    // two calls to change both.
    void replacementsGoOneByOne()
    {
        struct Row { const char *what; const char *text; const char *search; const char *with; int times;
                     const char *after; };
        const Row rows[] = {
            {"one occurrence, longer text", "le chat et le chat", "chat", "chien", 1, "le chien et le chat"},
            {"the next one after a second step", "le chat et le chat", "chat", "chien", 2, "le chien et le chien"},
            {"an empty replacement deletes", "un  deux", " ", "", 1, "un deux"},
            {"letter case ignored", "Dictée, dictée", "DICTÉE", "copie", 1, "copie, dictée"},
        };
        for (const Row &row : rows) {
            WinText *e = editorWith(QString::fromUtf8(row.text));
            // Each row makes a fresh replace() call times times, with the same search and
            // replacement.
            for (int i = 0; i < row.times; ++i)
                replace(e, QString::fromUtf8(row.search), QString::fromUtf8(row.with));
            QVERIFY2(e->TextField->toPlainText() == QString::fromUtf8(row.after), row.what);
            QCOMPARE(e->ReplaceIt, QString::fromUtf8(row.with));
            QVERIFY(m_fx->dialogs.messages.isEmpty());
            // Closing every window and starting the main window again gives the next row its own
            // state. Clearing the messages keeps the isEmpty check per row.
            GuiTest::closeAllWindows();
            winMain();
            m_fx->dialogs.messages.clear();
        }
    }

    void replaceAfterAFindTakesTheNextOccurrence()
    {
        WinText *e = editorWith(QStringLiteral("a1 a2 a3"));
        search(e, QStringLiteral("a"));
        // Following the rule that LastFound is start + length + 1, the match at 0 leaves LastFound
        // at 2.
        QCOMPARE(selectionOf(e), (Selection{0, 1}));
        FindWindow *w = open(e, "EditReplace");
        QCOMPARE(w->SearchText->text(), QStringLiteral("a"));
        QTest::keyClicks(w->ReplaceText, "b");
        // Replace continues from LastFound, so it takes the "a" at 3, not the one already selected
        // at 0.
        w->ReplaceButton->click();
        QCOMPARE(e->TextField->toPlainText(), QStringLiteral("a1 b2 a3"));
    }

    void editingBetweenSearchesKeepsTheStart()
    {
        WinText *e = editorWith(QStringLiteral("abc abc abc"));
        search(e, QStringLiteral("abc")); // LastFound 4
        // This cursor sits at position 0, so the four characters go in front of everything.
        QTextCursor c(e->TextField->document());
        c.insertText(QStringLiteral("abc ")); // "abc abc abc abc"
        search(e);
        // LastFound is not moved by the edit, so the search resumes at 4 and takes what was the
        // first "abc" before the insertion.
        QCOMPARE(selectionOf(e), (Selection{4, 3}));
    }

    void aMatchFarDownIsScrolledToTheTopWithTheFocus()
    {
        QStringList text;
        for (int i = 0; i < 300; ++i)
            text << QStringLiteral("ligne %1").arg(i);
        WinText *e = editorWith(text.join(QLatin1Char('\n')));
        e->activateWindow();
        search(e, QStringLiteral("ligne 250"));
        const int start = selectionOf(e).start;
        // The match must fall in block 250, since every line is its own paragraph.
        QCOMPARE(e->TextField->document()->findBlock(start).blockNumber(), 250);
        // The found line is the first visible one.
        const QTextCursor atTop = e->TextField->cursorForPosition(QPoint(2, 2));
        // The text position under the viewport's top-left pixel must belong to the found line.
        QCOMPARE(atTop.block().blockNumber(), 250);
        QVERIFY(e->TextField->verticalScrollBar()->value() > 0);
        // Waits until the focus reaches the text field, since it may arrive only after pending
        // events.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(e->TextField));
    }

    void buttonsDoNotFailOnceTheEditorHasGone()
    {
        WinText *e = editorWith(QStringLiteral("abc"));
        FindWindow *w = open(e, "EditFind");
        QTest::keyClicks(w->FindText, "abc");
        // The editor is closed while the find window stays open with a search text typed in.
        e->close();
        QVERIFY(e->isClosed());
        // The click must still close the window and show no message.
        w->FindButton->click();
        QVERIFY(w->isClosed());
        QVERIFY(m_fx->dialogs.messages.isEmpty());
    }

    void contextualClickOffersTheEditMenu()
    {
        WinText *e = editorWith(QStringLiteral("abc"));
        e->activateWindow();
        // The signal is emitted directly instead of sending a real right click.
        emit e->TextField->customContextMenuRequested(QPoint(5, 5));
        QMenu *edit = e->menuBarMain()->menu(QStringLiteral("EditMenu"));
        // Waits until the edit menu is shown.
        QTRY_VERIFY(edit->isVisible());
        QAction *find = GuiTest::menuItem(e, QStringLiteral("EditFind"));
        QVERIFY(find->isEnabled());
        find->trigger();
        // The menu popup is hidden after the item has been triggered.
        edit->hide();
        QVERIFY(existingInstance<FindWindow>() && existingInstance<FindWindow>()->isVisible());
    }
};

QTEST_MAIN(TestFindWindow)
#include "test_find_window.moc"
