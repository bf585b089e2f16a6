// The wizard's item window on a run handed to it: its design, what it shows
// by mode, and what its buttons store into the run's working copy.
#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "qcm/WinCreerListe.h"
#include "qcm/WizardRun.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds a run the way the wizard does after its first step. The choice count and note names (at
// most six, one per field from N1) go through WizardFirstStep::check, and the run is then made on
// the given current QCM in creation or edit mode.
std::shared_ptr<WizardRun> newRun(const QString &nbC, const QStringList &notes, const QcmData &current = QcmData(),
                                  bool editing = false)
{
    WizardFirstStep::Entries e;
    e.titre = QStringLiteral("Couleurs");
    e.nbC = nbC;
    for (qsizetype k = 0; k < notes.size(); ++k)
        e.notes[std::size_t(k)] = notes[k];
    return std::make_shared<WizardRun>(current, WizardFirstStep::check(e), editing);
}

// Three items of three choices and two notes.
QcmData threeItems()
{
    QcmData qcm;
    qcm.NbQ = 3;
    qcm.NbC = 3;
    qcm.NbN = 2;
    // Each item can be recognised in the window by its texts: the Total answer is the item number
    // and the Bonus answer is "0".
    for (int q = 0; q < 3; ++q) {
        qcm.TextQCM.set(qcm.questionIndex(q), QStringLiteral("Question %1").arg(q + 1));
        for (int c = 0; c < 3; ++c)
            qcm.TextQCM.set(qcm.choiceIndex(q, c), QStringLiteral("Choix %1.%2").arg(q + 1).arg(c + 1));
        qcm.RepNote.set(qcm.answerIndex(q, 0), QString::number(q + 1));
        qcm.RepNote.set(qcm.answerIndex(q, 1), QStringLiteral("0"));
    }
    return qcm;
}

// A fresh item window on the run, as the wizard's loop opens it.
WinCreerListe *itemWindow(const std::shared_ptr<WizardRun> &run)
{
    // The setup callback hands the run to the window through setRun, so the window is set up for
    // that run's mode and cursors when it is returned.
    return sharedInstance<WinCreerListe>([run](WinCreerListe *w) { w->setRun(run); });
}

// Reads, in order, whether the six fields named prefix1 to prefix6 are enabled, looked up by
// object name, so all six must exist.
QList<bool> enabled(WinCreerListe *w, const char *prefix)
{
    QList<bool> out;
    for (int i = 1; i <= 6; ++i)
        out << w->findChild<QLineEdit *>(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i))->isEnabled();
    return out;
}

} // namespace

class TestWizardItemWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;

private slots:
    // Each test gets a new fixture with the main window started, and cleanup destroys it, so the
    // message records in m_fx->dialogs start empty in every test.
    void init()
    {
        m_fx = std::make_unique<GuiFixture>();
        m_fx->startMainWindow();
    }
    void cleanup() { m_fx.reset(); }

    void freshWindowHasItsDesign()
    {
        // Asked for with no setup, the window shows its design without a run: only the first
        // choice and first answer enabled, with the creation buttons shown.
        auto *w = sharedInstance<WinCreerListe>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Vernalix : Création d'un script"));
        QCOMPARE(w->findChild<QWidget *>("content")->size(), QSize(600, 433));
        const char *controls[] = {"GroupBox1", "GroupBox4", "GroupBox3", "ButCont", "ButAnnu", "ButSuivant",
                                  "ButPrecedent", "EditQuestion", "StaticText1", "StaticText6", "NomNote1",
                                  "NomNote6", "EditQuest6", "EditNote6"};
        for (const char *name : controls)
            QVERIFY2(w->findChild<QWidget *>(name), name);
        QCOMPARE(enabled(w, "EditQuest"), QList<bool>({true, false, false, false, false, false}));
        QCOMPARE(enabled(w, "EditNote"), QList<bool>({true, false, false, false, false, false}));
        QVERIFY(w->ButCont->isVisible() && w->ButAnnu->isVisible());
        QVERIFY(!w->ButSuivant->isVisible() && !w->ButPrecedent->isVisible());
        QCOMPARE(w->NomNote3->text(), QStringLiteral("Note 3 :"));
        QCOMPARE(w->StaticText4->text(), QStringLiteral("Choix 4"));
        QCOMPARE(w->ButPrecedent->text(), QStringLiteral("Précédent"));
        QVERIFY(w->menuBarMain());
        // Equal minimum and maximum sizes fix the window's size, even though it still carries the
        // maximize button hint.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // The design places the controls in the content, group boxes or not.
        QCOMPARE(w->EditNote2->mapTo(w->findChild<QWidget *>("content"), QPoint()), QPoint(539, 75));
        QCOMPARE(w->EditQuest1->mapTo(w->findChild<QWidget *>("content"), QPoint()), QPoint(70, 192));
    }

    // Note names are shown as the author typed them, never read as markup.
    void noteNamesShowAsWritten()
    {
        // Only the first three texts are used as note names, and each label must show its text
        // literally rather than render it.
        const QStringList notes = GuiTest::markupLikeTexts();
        WinCreerListe *w = itemWindow(newRun(QStringLiteral("2"), notes));
        const QLabel *labels[] = {w->NomNote1, w->NomNote2, w->NomNote3};
        for (int k = 0; k < 3; ++k)
            QVERIFY2(GuiTest::showsAsWritten(labels[k], notes[k]), qPrintable(notes[k]));
    }

    // A pasted text is kept whole in every one-line field, however long.
    void oneLineFieldsTakeTextOfAnyLength()
    {
        // 40000 characters is more than the 32767 a QLineEdit accepts by default, so any field
        // left at the default maximum length fails here.
        const QString pasted = QStringLiteral("0123456789").repeated(4000);
        QApplication::clipboard()->setText(pasted);
        // With six choices and six notes every choice and answer field is enabled, so paste
        // reaches all of them.
        WinCreerListe *w = itemWindow(newRun(QStringLiteral("6"), {"a", "b", "c", "d", "e", "f"}));
        for (QLineEdit *field : w->findChildren<QLineEdit *>()) {
            field->clear();
            field->paste();
            QCOMPARE(field->text().size(), pasted.size());
        }
    }

    void creationShowsTheCountsAndTheNoteNames_data()
    {
        QTest::addColumn<QString>("nbC");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QList<bool>>("choices");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("labels");
        // Each row gives the typed count, the note names, the expected enabled state of the six
        // choice and six answer fields, and the six label texts. Labels of notes in use show the
        // note names, and the rest keep their designed "Note k :" text.
        const QStringList designed = {"Note 1 :", "Note 2 :", "Note 3 :", "Note 4 :", "Note 5 :", "Note 6 :"};
        QTest::newRow("3 choices, 2 notes")
            << "3" << QStringList{"Total", "Bonus"} << QList<bool>{true, true, true, false, false, false}
            << QList<bool>{true, true, false, false, false, false}
            << QStringList{"Total", "Bonus", "Note 3 :", "Note 4 :", "Note 5 :", "Note 6 :"};
        QTest::newRow("1 choice, 1 note") << "1" << QStringList{"Total"}
                                          << QList<bool>{true, false, false, false, false, false}
                                          << QList<bool>{true, false, false, false, false, false}
                                          << QStringList{"Total"} + designed.mid(1);
        QTest::newRow("6 and 6") << "6" << QStringList{"a", "b", "c", "d", "e", "f"} << QList<bool>(6, true)
                                 << QList<bool>(6, true) << QStringList{"a", "b", "c", "d", "e", "f"};
    }
    void creationShowsTheCountsAndTheNoteNames()
    {
        QFETCH(QString, nbC);
        QFETCH(QStringList, notes);
        WinCreerListe *w = itemWindow(newRun(nbC, notes));
        QCOMPARE(w->windowTitle(), QStringLiteral("Vernalix : Création d'un script"));
        QFETCH(QList<bool>, choices);
        QFETCH(QList<bool>, answers);
        QCOMPARE(enabled(w, "EditQuest"), choices);
        QCOMPARE(enabled(w, "EditNote"), answers);
        QStringList shown;
        for (QLabel *l : {w->NomNote1, w->NomNote2, w->NomNote3, w->NomNote4, w->NomNote5, w->NomNote6})
            shown << l->text();
        QFETCH(QStringList, labels);
        QCOMPARE(shown, labels);
        QVERIFY(w->ButCont->isVisible());
        QVERIFY(!w->ButSuivant->isVisible());
        QVERIFY(w->EditQuestion->toPlainText().isEmpty());
    }

    void editionLoadsTheItemAtTheCursors()
    {
        // In edit mode the window loads the item at the run's cursors. On the first item
        // "Précédent" is disabled and "Valider" is hidden.
        auto run = newRun("3", {"Total", "Bonus"}, threeItems(), true);
        WinCreerListe *w = itemWindow(run);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vernalix : Edition d'un script"));
        QVERIFY(w->ButSuivant->isVisible() && w->ButPrecedent->isVisible());
        QVERIFY(!w->ButPrecedent->isEnabled());
        QVERIFY(!w->ButCont->isVisible());
        QCOMPARE(w->EditQuestion->toPlainText(), QStringLiteral("Question 1"));
        QCOMPARE(w->EditQuest3->text(), QStringLiteral("Choix 1.3"));
        QCOMPARE(w->EditNote1->text(), QStringLiteral("1"));
        QCOMPARE(w->EditNote2->text(), QStringLiteral("0"));

        // "Suivant" stores the shown item and closes the window. The wizard then opens a new
        // window for the next item, as itemWindow does here.
        QTest::mouseClick(w->ButSuivant, Qt::LeftButton);
        QVERIFY(w->isClosed());
        w = itemWindow(run);
        QVERIFY(w->ButPrecedent->isEnabled());
        QCOMPARE(w->EditQuestion->toPlainText(), QStringLiteral("Question 2"));
        QCOMPARE(w->EditQuest1->text(), QStringLiteral("Choix 2.1"));
        QCOMPARE(w->EditNote1->text(), QStringLiteral("2"));
        w->close();

        // Past the last item the fields start empty.
        for (int i = 0; i < 2; ++i) {
            w = itemWindow(run);
            QTest::mouseClick(w->ButSuivant, Qt::LeftButton);
        }
        w = itemWindow(run);
        QVERIFY(w->EditQuestion->toPlainText().isEmpty());
        QVERIFY(w->EditQuest1->text().isEmpty());
        QVERIFY(w->ButPrecedent->isEnabled());
    }

    void validerStoresTheItemAndCloses()
    {
        auto run = newRun("3", {"Total", "Bonus"});
        WinCreerListe *w = itemWindow(run);
        // French puts a no-break space before "?": it is stored as typed.
        w->EditQuestion->setPlainText(QStringLiteral("Le ciel\nest\u00a0?"));
        QTest::keyClicks(w->EditQuest1, QStringLiteral("bleu"));
        QTest::keyClicks(w->EditQuest3, QStringLiteral("vert"));
        QTest::keyClicks(w->EditNote1, QStringLiteral("1-3"));
        // The empty choice 2 is stored as "N/A" at entry 2, and the empty Bonus answer as "0".
        // IndexEdition then points at the next item's question, entry 4 = 1 + 3 choices.
        QTest::mouseClick(w->ButCont, Qt::LeftButton);
        QVERIFY(w->isClosed());
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        // The closed window still shows the "0" that replaced the empty Bonus answer.
        QCOMPARE(w->EditNote2->text(), QStringLiteral("0"));
        QVERIFY(!w->IsBack);
        const QcmData &qcm = run->qcm();
        QCOMPARE(qcm.TextQCM.at(0), QStringLiteral("Le ciel est\u00a0?"));
        QCOMPARE(qcm.TextQCM.at(2), QStringLiteral("N/A"));
        QCOMPARE(qcm.RepNote.at(1), QStringLiteral("0"));
        QCOMPARE(qcm.IndexEdition, 4);
        QCOMPARE(run->itemCount(), 1);
        QVERIFY(!run->ListStop);
    }

    void aRefusedItemStaysOnScreenAsTyped_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer1");
        QTest::addColumn<QString>("message");
        // Row one names choice 4 of 3 in the Total answer, and row two comments out the question.
        QTest::newRow("answer line") << "Le ciel est ?" << "4"
                                     << "La valeur pour la note Total n'est pas valide...";
        QTest::newRow("question as comment") << "//Le ciel" << "1"
                                             << "La question ne peut pas commencer par //.";
    }
    void aRefusedItemStaysOnScreenAsTyped()
    {
        QFETCH(QString, question);
        QFETCH(QString, answer1);
        QFETCH(QString, message);
        auto run = newRun("3", {"Total", "Bonus"});
        WinCreerListe *w = itemWindow(run);
        w->EditQuestion->setPlainText(question);
        QTest::keyClicks(w->EditQuest1, QStringLiteral("bleu"));
        QTest::keyClicks(w->EditNote1, answer1);
        // The refusal opens one Stop message with the program's title and leaves the window open
        // with every field as typed. The run stores nothing, and its cursor stays at 0.
        QTest::mouseClick(w->ButCont, Qt::LeftButton);
        QVERIFY(!w->isClosed());
        QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{message});
        QCOMPARE(m_fx->dialogs.messages.first().title, QStringLiteral("Vernalix"));
        QCOMPARE(m_fx->dialogs.messages.first().icon, MsgIcon::Stop);
        QCOMPARE(w->EditQuestion->toPlainText(), question);
        QCOMPARE(w->EditQuest1->text(), QStringLiteral("bleu"));
        QCOMPARE(w->EditNote1->text(), answer1);
        // The empty Bonus answer shows "0" even on a refusal.
        QCOMPARE(w->EditNote2->text(), QStringLiteral("0"));
        QCOMPARE(run->qcm().IndexEdition, 0);
        QCOMPARE(run->itemCount(), 0);
        QVERIFY(run->qcm().TextQCM.at(0).isEmpty());

        // Mended, it goes in.
        w->EditQuestion->setPlainText(QStringLiteral("Le ciel est ?"));
        w->EditNote1->setText(QStringLiteral("1"));
        QTest::mouseClick(w->ButCont, Qt::LeftButton);
        QVERIFY(w->isClosed());
        QCOMPARE(run->itemCount(), 1);
    }

    void quitterEndsTheLoopAndStoresNothing()
    {
        auto run = newRun("3", {"Total"});
        WinCreerListe *w = itemWindow(run);
        QTest::keyClicks(w->EditQuest1, QStringLiteral("bleu"));
        // "Quitter" closes the window and sets ListStop, which ends the wizard's loop, and the
        // typed choice is dropped.
        QTest::mouseClick(w->ButAnnu, Qt::LeftButton);
        QVERIFY(w->isClosed());
        QVERIFY(run->ListStop);
        QCOMPARE(run->itemCount(), 0);
        QVERIFY(run->qcm().TextQCM.at(1).isEmpty());
    }

    void precedentStepsBack()
    {
        auto run = newRun("3", {"Total", "Bonus"}, threeItems(), true);
        // Three "Suivant" pass the three loaded items and leave the cursor on a fourth, empty
        // item.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(itemWindow(run)->ButSuivant, Qt::LeftButton);
        // A new item left empty: back without adding an item.
        WinCreerListe *w = itemWindow(run);
        // "Précédent" on the empty new item goes back to item 3 (index 2) without adding an item.
        // IsBack tells the loop the window was left by going back.
        QTest::mouseClick(w->ButPrecedent, Qt::LeftButton);
        QVERIFY(w->isClosed());
        QVERIFY(w->IsBack);
        QCOMPARE(run->currentItem(), 2);
        QCOMPARE(run->itemCount(), 3);
        // Unlike "Valider", going back from an empty item leaves the answer field empty rather
        // than filling it with "0".
        QVERIFY(w->EditNote1->text().isEmpty());

        // A loaded item changed: stored, one item back.
        w = itemWindow(run);
        QCOMPARE(w->EditQuestion->toPlainText(), QStringLiteral("Question 3"));
        w->EditQuest2->setText(QStringLiteral("changé"));
        // "Précédent" on a changed loaded item first stores the change, then moves the cursor back
        // one item.
        QTest::mouseClick(w->ButPrecedent, Qt::LeftButton);
        QCOMPARE(run->currentItem(), 1);
        QCOMPARE(run->qcm().TextQCM.at(run->qcm().choiceIndex(2, 1)), QStringLiteral("changé"));
        // The next window starts with IsBack false.
        QVERIFY(!itemWindow(run)->IsBack);
    }

    void returnAndEscapePressNoButton()
    {
        auto run = newRun("3", {"Total"});
        WinCreerListe *w = itemWindow(run);
        w->show();
        // Return and Escape in the one-line fields must trigger neither a default nor a cancel
        // button. In the question, Return inserts a line end instead.
        for (QWidget *field : {static_cast<QWidget *>(w->EditQuest1), static_cast<QWidget *>(w->EditNote1)}) {
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Escape);
        }
        QTest::keyClicks(w->EditQuestion, QStringLiteral("a"));
        QTest::keyClick(w->EditQuestion, Qt::Key_Return);
        QTest::keyClicks(w->EditQuestion, QStringLiteral("b"));
        GuiTest::settle();
        QVERIFY(!w->isClosed());
        QCOMPARE(w->EditQuestion->toPlainText(), QStringLiteral("a\nb"));
        QCOMPARE(run->itemCount(), 0);
        QVERIFY(!run->ListStop);
    }

    void tabSkipsTheDisabledFields()
    {
        // With one choice and one note only EditQuest1 and EditNote1 are enabled. Tab from the
        // question must land on choice 1 and then on answer 1, and must not type a tab into the
        // question.
        WinCreerListe *w = itemWindow(newRun("1", {"Total"}));
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->EditQuestion->setFocus();
        QTest::keyClick(w->EditQuestion, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->EditQuest1);
        QVERIFY(w->EditQuestion->toPlainText().isEmpty());
        QTest::keyClick(w->EditQuest1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->EditNote1);
    }

    // Typing belongs in the question whatever the window shows: "Valider",
    // or the pair "Précédent" and "Suivant" with or without a stored item.
    void opensWithTheFocusInTheQuestion_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("item");
        QTest::newRow("creation") << false << 0;
        QTest::newRow("edition, first item") << true << 0;
        QTest::newRow("edition, middle item") << true << 1;
        QTest::newRow("edition, past the last item") << true << 3;
    }
    void opensWithTheFocusInTheQuestion()
    {
        QFETCH(bool, editing);
        QFETCH(int, item);
        auto run = newRun("3", {"Total", "Bonus"}, threeItems(), editing);
        // Validating the stored item as it stands moves the cursors one item on without changing
        // anything, so item 3 is just past the three loaded items.
        for (int i = 0; i < item; ++i) {
            ItemEntries stored = *run->storedItem();
            QCOMPARE(run->validate(stored, false).outcome, WizardRun::Outcome::Stored);
        }
        WinCreerListe *w = itemWindow(run);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Whatever buttons the mode shows, the question must hold the focus when the window
        // becomes active.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->EditQuestion));
    }

    void contextualClickOffersTheEditMenu()
    {
        WinCreerListe *w = itemWindow(newRun("3", {"Total"}));
        w->show();
        w->activateWindow();
        QMenu *edit = w->menuBarMain()->menu(QStringLiteral("EditMenu"));
        for (QWidget *field : {static_cast<QWidget *>(w->EditQuestion), static_cast<QWidget *>(w->EditQuest3),
                               static_cast<QWidget *>(w->EditNote1)}) {
            // The signal is emitted directly instead of a right click. The window must then show
            // the main menu bar's "EditMenu" and give the focus to that field, and QTRY_VERIFY
            // waits for the menu to appear.
            emit field->customContextMenuRequested(QPoint(3, 3));
            QTRY_VERIFY(edit->isVisible());
            QCOMPARE(w->focusWidget(), field);
            edit->hide();
        }
    }
};

// QTEST_MAIN builds the application object and runs the private slots in order, with init before
// and cleanup after each one.
QTEST_MAIN(TestWizardItemWindow)
#include "test_wizard_item_window.moc"
