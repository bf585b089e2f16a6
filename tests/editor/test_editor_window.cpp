// The editor window's life: opening, menu enabling, the close question and
// the hand-over by which the tools show their texts.
#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "app/ToolbarMain.h"
#include "app/WinMain.h"
#include "editor/DocumentHandOver.h"
#include "editor/WinText.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

// A tool's handler: hands a text over, then marks that it went on. The text
// is built at run time, as a tool's is, so that it lives on the heap.
QCoro::Task<> handOverThenMark(bool *resumed)
{
    // The text ends in "////", which the waiting test looks for to recognise it in the editor.
    const HandOver script{.text = QStringLiteral("#Vernalix script file\n") + QStringLiteral("//").repeated(500),
                          .title = QStringLiteral("Script ") + QStringLiteral("Lecture")};
    // Suspends here until the hand-over completes; the waiting test checks that resumed is still
    // false while the editor is open.
    co_await handOverDocument(script);
    *resumed = true;
}

// Which tool window the test pretends is open; setToolWindow turns it into the main window's two
// flags, at most one of them true.
enum class ToolOpen { None, Dictation, Qcm };

struct ToolbarState {
    bool open, save, print;
    // The defaulted comparison lets QCOMPARE compare whole toolbar states.
    bool operator==(const ToolbarState &) const = default;
};

// QTest calls this overload to show a ToolbarState when QCOMPARE fails and frees the string with
// delete[], hence qstrdup.
char *toString(const ToolbarState &s)
{
    return qstrdup(qPrintable(QStringLiteral("open=%1 save=%2 print=%3").arg(s.open).arg(s.save).arg(s.print)));
}

ToolbarState toolbarState()
{
    ToolbarMain *t = winMain()->ToolbarMain1;
    // Reads the enabled state of the open, save and print toolbar buttons, in that order.
    return {t->ToolOpen->isEnabled(), t->ToolSave->isEnabled(), t->ToolPrinter->isEnabled()};
}

void setToolWindow(ToolOpen tool)
{
    // None clears both flags; Dictation and Qcm each set only their own.
    winMain()->BATIsOpened = tool == ToolOpen::Dictation;
    winMain()->QCMIsopened = tool == ToolOpen::Qcm;
}

} // namespace

// These declarations let addColumn and QFETCH use the types in data-driven rows.
Q_DECLARE_METATYPE(HandOverFlag)
Q_DECLARE_METATYPE(ToolOpen)
Q_DECLARE_METATYPE(Answer)

class TestEditorWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;

    QString path(const QString &name) { return m_fx->dir.filePath(name); }

    // An editor as the user leaves it: some typed text, unsaved.
    WinText *editorWithChanges(const QString &text = QStringLiteral("Notes de séance"))
    {
        // The three document items are enabled first, so the close tests can see them switched off
        // again once the editor closes.
        winMain()->ToolbarMain1->setDocumentItemsEnabled(true, true, true);
        WinText *e = sharedInstance<WinText>();
        e->TextField->setPlainText(text);
        return e;
    }

private slots:
    void init()
    {
        m_fx = std::make_unique<GuiFixture>();
        m_fx->startMainWindow();
    }

    void cleanup()
    {
        m_fx.reset();
    }

    void opensBelowItsPlaceAndStaysOne()
    {
        // The editor is shown and its position taken before it is registered, so placed is where
        // the window first appeared.
        auto *e = new WinText;
        e->show();
        const int placed = e->y();
        // Registering it makes it the instance sharedInstance returns.
        sharedSlot<WinText>() = e;
        e->open();
        // open() moves the window 64 below where it was shown and marks the main window as having
        // an editor.
        QCOMPARE(e->y(), placed + 64);
        QVERIFY(winMain()->HasEdit);
        QCOMPARE(e->windowTitle(), QStringLiteral("Nouveau"));

        // Asking for the editor again returns the same one and does not move it a second time.
        QCOMPARE(sharedInstance<WinText>(), e);
        QCOMPARE(e->y(), placed + 64);
    }

    void menusFollowTheChangedFlag()
    {
        WinText *e = sharedInstance<WinText>();
        e->updateMenus();
        // These items are enabled whatever the changed flag; only FileSave follows it.
        const char *always[] = {"FileOpen", "FileSaveAs", "FileSetup", "FilePrint", "EditFind", "EditReplace"};
        for (const char *name : always)
            QVERIFY2(GuiTest::menuItem(e, name)->isEnabled(), name);
        QVERIFY(!GuiTest::menuItem(e, "FileSave")->isEnabled());

        // Typing into the text field sets TextHasChanged, which the next updateMenus turns into an
        // enabled Save.
        QTest::keyClicks(e->TextField, "a");
        QVERIFY(e->TextHasChanged);
        e->updateMenus();
        QVERIFY(GuiTest::menuItem(e, "FileSave")->isEnabled());
        // The main window sees the same flag.
        winMain()->updateMenus();
        QVERIFY(GuiTest::menuItem(winMain(), "FileSave")->isEnabled());
    }

    // ---------------------------------------------------------------- close question

    void closeQuestion_data()
    {
        // answers feeds the fake question box one answer per question, and in every row questions
        // equals the number of answers.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<ToolOpen>("tool");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("saveFiles"); // "" cancels; names are in the test folder
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("written"); // the file that holds the text afterwards, or ""

        QTest::newRow("no changes: closes without asking")
            << false << false << ToolOpen::None << QList<Answer>{} << QStringList{} << true << 0 << "";
        QTest::newRow("Annuler keeps the editor as it was")
            << true << true << ToolOpen::None << QList<Answer>{Answer::Cancel} << QStringList{} << false << 1 << "";
        QTest::newRow("Continuer closes without saving")
            << true << true << ToolOpen::Dictation << QList<Answer>{Answer::Alternate} << QStringList{} << true << 1 << "";
        QTest::newRow("Sauvegarder writes the file behind the text")
            << true << true << ToolOpen::Qcm << QList<Answer>{Answer::Action} << QStringList{} << true << 1 << "doc.txt";
        QTest::newRow("Sauvegarder asks for a file for a new text")
            << true << false << ToolOpen::None << QList<Answer>{Answer::Action} << QStringList{"neuf.txt"} << true << 1
            << "neuf.txt";
        // A null save name cancels the save dialog; the question then comes back, and the second
        // answer decides.
        QTest::newRow("a cancelled save asks again; Annuler then stays open")
            << true << false << ToolOpen::None << QList<Answer>{Answer::Action, Answer::Cancel} << QStringList{""}
            << false << 2 << "";
        QTest::newRow("a cancelled save asks again; Continuer then closes")
            << true << false << ToolOpen::Qcm << QList<Answer>{Answer::Action, Answer::Alternate} << QStringList{""}
            << true << 2 << "";
        // "absent/x.txt" names a subfolder the test never creates, so the write fails, one error
        // message is shown and the question is asked again.
        QTest::newRow("a failed write asks again; a second save goes through")
            << true << false << ToolOpen::Dictation << QList<Answer>{Answer::Action, Answer::Action}
            << QStringList{"absent/x.txt", "bon.txt"} << true << 2 << "bon.txt";
    }

    void closeQuestion()
    {
        QFETCH(bool, changed);
        QFETCH(bool, hasFile);
        QFETCH(ToolOpen, tool);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, saveFiles);
        QFETCH(bool, closed);
        QFETCH(int, questions);
        QFETCH(QString, written);

        // doc.txt holds "ancien" first, so rows that save nothing can show it untouched and the
        // row with a file can show it overwritten.
        GuiTest::writeFile(path("doc.txt"), "ancien");
        WinText *e = editorWithChanges();
        if (hasFile)
            e->Document = path("doc.txt");
        // Set after editorWithChanges, so the row alone decides the flag, whatever setting the
        // text did.
        e->TextHasChanged = changed;
        setToolWindow(tool);
        for (Answer a : answers)
            m_fx->dialogs.answers.enqueue(a);
        for (const QString &f : saveFiles)
            m_fx->dialogs.saveFiles.enqueue(f.isEmpty() ? QString() : path(f));
        // Taken before the close, since each save dialog must offer this title.
        const QString title = e->windowTitle();

        e->close();

        QCOMPARE(e->isClosed(), closed);
        QCOMPARE(m_fx->dialogs.questions.size(), questions);
        for (const QuestionSpec &q : std::as_const(m_fx->dialogs.questions)) {
            QCOMPARE(q.icon, MsgIcon::Caution);
            QCOMPARE(q.title, QStringLiteral("Vernalix : Editeur"));
            QCOMPARE(q.message, QStringLiteral("Voulez-vous sauvegarder les changements dans ce document ?"));
            QCOMPARE(q.explanation, QStringLiteral("Si vous continuez vos changements seront perdus."));
            QCOMPARE(q.actionButton, QStringLiteral("Sauvegarder"));
            QCOMPARE(q.alternateButton, QStringLiteral("Continuer"));
            // Annuler is shown only when no tool window is open.
            QCOMPARE(q.showCancel, tool == ToolOpen::None);
            QCOMPARE(q.cancelButton, QStringLiteral("Annuler"));
        }
        // A save dialog offers the window's title.
        for (const QString &name : std::as_const(m_fx->dialogs.saveNames))
            QCOMPARE(name, title);

        if (closed) {
            QVERIFY(!winMain()->HasEdit);
            QCOMPARE(toolbarState(), (ToolbarState{false, false, false}));
            // After a close the shared editor is gone, and asking for one builds a new, empty
            // "Nouveau" editor.
            QVERIFY(existingInstance<WinText>() == nullptr);
            WinText *fresh = sharedInstance<WinText>();
            QCOMPARE(fresh->windowTitle(), QStringLiteral("Nouveau"));
            QVERIFY(fresh->TextField->toPlainText().isEmpty());
        } else {
            QVERIFY(winMain()->HasEdit);
            // An editor that stays open keeps the toolbar items as editorWithChanges set them.
            QCOMPARE(toolbarState(), (ToolbarState{true, true, true}));
            QCOMPARE(existingInstance<WinText>(), e);
            QCOMPARE(e->TextField->toPlainText(), QStringLiteral("Notes de séance"));
            QVERIFY(e->TextHasChanged);
        }
        // A write that failed was told, in French.
        const bool failed = saveFiles.contains(QStringLiteral("absent/x.txt"));
        QCOMPARE(m_fx->dialogs.messages.size(), failed ? 1 : 0);
        if (failed)
            QVERIFY(m_fx->dialogs.messages.first().text.startsWith(QStringLiteral("Impossible d'enregistrer")));
        if (!written.isEmpty())
            QCOMPARE(GuiTest::readFile(path(written)), QByteArray("Notes de s\xe9" "ance"));
        else
            QCOMPARE(GuiTest::readFile(path("doc.txt")), QByteArray("ancien"));
    }

    // The question as the user meets it: Escape answers "Annuler" where it
    // is offered, and does nothing where it is not (a tool waits on the
    // editor, so the close must go through).
    void escapeAnswersAnnulerOnlyWhenOffered_data()
    {
        QTest::addColumn<ToolOpen>("tool");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("alone: Annuler offered") << ToolOpen::None
                                                << QStringList{"Sauvegarder", "Annuler", "Continuer"};
        QTest::newRow("dictation open: no Annuler") << ToolOpen::Dictation
                                                    << QStringList{"Sauvegarder", "Continuer"};
        QTest::newRow("QCM open: no Annuler") << ToolOpen::Qcm << QStringList{"Sauvegarder", "Continuer"};
    }

    void escapeAnswersAnnulerOnlyWhenOffered()
    {
        QFETCH(ToolOpen, tool);
        QFETCH(QStringList, buttons);

        WinText *e = editorWithChanges();
        setToolWindow(tool);
        QStringList shown;
        QString title;
        bool upAfterEscape = false;
        // A zero-delay timer fires once the close's modal question box runs its event loop, so the
        // lambda finds the box as the active modal widget.
        QTimer::singleShot(0, e, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            for (QAbstractButton *b : box->buttons())
                shown << b->text();
            // Escape closes the box only when it has a cancel button; if the box stays up,
            // clicking Continuer ends the question so close() can return.
            QTest::keyClick(box, Qt::Key_Escape);
            upAfterEscape = box->isVisible();
            if (upAfterEscape) {
                for (QAbstractButton *b : box->buttons()) {
                    if (b->text() == QLatin1String("Continuer"))
                        b->click();
                }
            }
        });
        // With no current Dialogs the editor shows a real QMessageBox; the fixture's fake is put
        // back after the close for the rest of the test.
        Dialogs::setCurrent(nullptr); // the real question box
        e->close();
        Dialogs::setCurrent(&m_fx->dialogs);

        QCOMPARE(title, QStringLiteral("Vernalix : Editeur"));
        // Both lists are sorted because a QMessageBox orders its buttons by the platform style.
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
        // With a tool open, Escape leaves the box up and Continuer closes the editor; alone,
        // Escape answers Annuler and the editor stays.
        QCOMPARE(upAfterEscape, tool != ToolOpen::None);
        QCOMPARE(e->isClosed(), tool != ToolOpen::None);
        QCOMPARE(winMain()->HasEdit, tool == ToolOpen::None);
    }

    void ButtonCloseAsksLikeTheCloseBox()
    {
        WinText *e = editorWithChanges();
        m_fx->dialogs.answers.enqueue(Answer::Cancel);
        // The editor's own close button goes through the same question as the close box, and
        // Annuler keeps the editor open.
        e->ButtonClose->click();
        QCOMPARE(m_fx->dialogs.questions.size(), 1);
        QVERIFY(!e->isClosed());
    }

    void annulerStopsTheQuit()
    {
        WinText *e = editorWithChanges();
        m_fx->dialogs.answers.enqueue(Answer::Cancel);
        // The QPointer becomes null if the main window is deleted, so the check below never
        // touches a freed window.
        QPointer<WinMain> main = winMain();
        // The editor's question is asked during the quit; Annuler must stop the whole quit, not
        // only the editor's close.
        quitProgram();
        QCOMPARE(m_fx->dialogs.questions.size(), 1);
        QVERIFY(!e->isClosed());
        QVERIFY(main && !main->isClosed());
        QVERIFY(!VxWindow::appQuitting());
    }

    // ---------------------------------------------------------------- hand-over

    void handOver_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::addColumn<bool>("print");
        QTest::addColumn<HandOverFlag>("changedFlag");
        QTest::addColumn<HandOverFlag>("rtfFlag");
        QTest::addColumn<QString>("title"); // "" keeps the title
        QTest::addColumn<bool>("changedAfter");
        QTest::addColumn<bool>("rtfAfter");

        using F = HandOverFlag;
        // Each row is one tool's call; changedAfter and rtfAfter are the flags the receiving
        // editor shows after the hand-over.
        QTest::newRow("QCM passation sheet") << true << true << F::False << F::Left << "Passation Lecture" << false << false;
        QTest::newRow("QCM results report") << true << false << F::Left << F::Left << "Passation Lecture LDupont" << true << false;
        QTest::newRow("QCM script") << true << true << F::Left << F::Left << "Script Lecture" << true << false;
        QTest::newRow("dictation transcription") << true << true << F::True << F::False << "VAVA Léa Martin" << true << false;
        QTest::newRow("phonetic list") << true << true << F::False << F::False << "phonétique.txt" << false << false;
        // The only row that does not close first: the text lands in the old editor, which keeps
        // its title because the title is empty.
        QTest::newRow("syllable groups") << false << true << F::True << F::False << "" << true << false;
        QTest::newRow("correction report") << true << true << F::True << F::True << "Correction dictée Léa Martin" << true << true;
    }

    void handOver()
    {
        QFETCH(bool, closeFirst);
        QFETCH(bool, print);
        QFETCH(HandOverFlag, changedFlag);
        QFETCH(HandOverFlag, rtfFlag);
        QFETCH(QString, title);
        QFETCH(bool, changedAfter);
        QFETCH(bool, rtfAfter);

        // The tool's window is open, and the editor holds an older document
        // with unsaved red text, a file, a page setup and a search.
        setToolWindow(ToolOpen::Dictation);
        WinText *old = editorWithChanges();
        QTextCharFormat red;
        red.setForeground(QColor(255, 0, 0));
        // The red format followed by a typed character makes the text rich, which IsRtf must then
        // report.
        old->TextField->mergeCurrentCharFormat(red);
        QTest::keyClicks(old->TextField, "x");
        QVERIFY(old->IsRtf);
        GuiTest::writeFile(path("ancien.rtf"), "{\\rtf1 ancien}");
        old->Document = path("ancien.rtf");
        old->setWindowTitle(QStringLiteral("ancien.rtf"));
        old->PageSetup = QStringLiteral("paper=A4\norientation=portrait\nmargins=0,0,0,0\n");
        old->FindIt = QStringLiteral("séance");
        old->LastFound = 5;
        // The items are switched off so the checks below show that the hand-over turns open and
        // save back on, and print only when asked.
        winMain()->ToolbarMain1->setDocumentItemsEnabled(false, false, false);
        // A QPointer, because closing the old editor may delete it.
        QPointer<WinText> oldGuard = old;

        // A tool's call, in one line.
        HandOver h{.text = QStringLiteral("Texte produit\npar l'outil"),
                   .closeFirst = closeFirst,
                   .enablePrint = print,
                   .textHasChanged = changedFlag,
                   .isRtf = rtfFlag};
        if (!title.isEmpty())
            h.title = title;
        // Returns the editor now holding the text, or null when the old editor refused to close.
        WinText *e = putDocument(h);

        QVERIFY(e);
        QCOMPARE(m_fx->dialogs.questions.size(), closeFirst ? 1 : 0);
        if (closeFirst) {
            // A tool window is open, so the question has no Annuler, and the new editor starts
            // with no page setup and no search.
            QVERIFY(!m_fx->dialogs.questions.first().showCancel);
            QVERIFY(!oldGuard || oldGuard->isClosed());
            QVERIFY(e != old);
            QVERIFY(e->PageSetup.isEmpty());
            QVERIFY(e->FindIt.isEmpty());
            QCOMPARE(e->LastFound, 0);
        } else {
            // Without the close the same editor is reused, keeping its page setup and search
            // position.
            QCOMPARE(e, old);
            QVERIFY(!e->PageSetup.isEmpty());
            QCOMPARE(e->FindIt, QStringLiteral("séance"));
            QCOMPARE(e->LastFound, 5);
        }
        QVERIFY(winMain()->HasEdit);
        QCOMPARE(toolbarState(), (ToolbarState{true, true, print}));
        QCOMPARE(e->TextField->toPlainText(), QStringLiteral("Texte produit\npar l'outil"));
        // Handed-over text has no file behind it, whether or not the editor was replaced.
        QVERIFY(e->Document.isEmpty());
        QCOMPARE(e->TextHasChanged, changedAfter);
        QCOMPARE(e->IsRtf, rtfAfter);
        QCOMPARE(e->windowTitle(), title.isEmpty() ? QStringLiteral("ancien.rtf") : title);

        // What the user meets next: Save offered while changed, and the close
        // asks exactly then (without "Annuler" while the tool is open).
        e->updateMenus();
        QCOMPARE(GuiTest::menuItem(e, "FileSave")->isEnabled(), changedAfter);
        m_fx->dialogs.questions.clear();
        e->close();
        // The close asks only while the text is changed, and the editor ends closed either way.
        QCOMPARE(m_fx->dialogs.questions.size(), changedAfter ? 1 : 0);
        QVERIFY(e->isClosed());
    }

    void handOverShowsAndWaitsUntilTheEditorCloses()
    {
        setToolWindow(ToolOpen::Qcm);
        bool shownWhileWaiting = false;
        bool resumed = false;
        // Called without awaiting: the coroutine runs up to its co_await and returns, leaving the
        // editor open with resumed still false.
        handOverThenMark(&resumed);
        // drive gets the editor while the tool waits; inside it, the hand-over must not have
        // returned yet.
        GuiTest::drive<WinText>([&](WinText *e) {
            shownWhileWaiting = e->isVisible() && e->windowTitle() == QLatin1String("Script Lecture")
                             && e->TextField->toPlainText().endsWith(QStringLiteral("////"));
            QVERIFY(!resumed);
        });
        // Once drive returns, the coroutine has resumed and the editor is gone.
        QVERIFY(shownWhileWaiting);
        QVERIFY(resumed);
        QVERIFY(existingInstance<WinText>() == nullptr);
        QVERIFY(!winMain()->HasEdit);
    }

    void handOverLeavesAnEditorThatRefusedToClose()
    {
        // Outside the tools' windows the question offers "Annuler"; the
        // user's text then stays where it is.
        WinText *old = editorWithChanges();
        // With no tool window open, Annuler is offered; answering it makes putDocument give up and
        // return null.
        m_fx->dialogs.answers.enqueue(Answer::Cancel);
        QVERIFY(putDocument({.text = QStringLiteral("autre"), .title = QStringLiteral("Autre")}) == nullptr);
        QCOMPARE(existingInstance<WinText>(), old);
        QCOMPARE(old->TextField->toPlainText(), QStringLiteral("Notes de séance"));
        // The old editor keeps its own title, untouched by the refused hand-over.
        QCOMPARE(old->windowTitle(), QStringLiteral("Nouveau"));
    }
};

// QTEST_MAIN gives the test its main(); the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestEditorWindow)
#include "test_editor_window.moc"
