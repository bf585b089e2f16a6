// A passation run through its windows: the identification dialog, one item
// window per item, the scores, the report in the editor and the export;
// abandons, closed windows and the QCM window closed during a run.
#include "QcmWindowSupport.h"
#include "ScriptFixture.h"

#include "app/Cp1252.h"
#include "app/ElidedLabel.h"
#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "app/ShowAndWait.h"
#include "app/ToolbarMain.h"
#include "app/WinChrono.h"
#include "app/WinMain.h"
#include "editor/WinText.h"
#include "pupil/DateField.h"
#include "pupil/WinIdent.h"
#include "qcm/WinChargeQCM.h"
#include "qcm/WinLanceQCM.h"
#include "support/GuiFixture.h"
#include "support/FileFaults.h"
#include "support/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// The worked example: one item with the choices bleu and rouge, one note N1
// counting bleu.
ScriptFixture couleurs()
{
    // The item's answer string "1" makes N1 count the first choice, bleu, so ticking bleu alone
    // gives N1 = 1/1 in workedExample.
    ScriptFixture f;
    f.comment = QStringLiteral("Test");
    f.consigne = QStringLiteral("Cochez");
    f.notes = {QStringLiteral("N1")};
    f.items = {{QStringLiteral("Le ciel ?"), {QStringLiteral("bleu"), QStringLiteral("rouge")}, {QStringLiteral("1")}}};
    return f;
}

// n items of c choices, one note counting every choice.
ScriptFixture items(int n, int c)
{
    // Item q's answer string lists every choice number, for example "123" when c = 3, so each
    // ticked box adds one to the note and its maximum is n × c.
    ScriptFixture f;
    f.notes = {QStringLiteral("Tout")};
    for (int q = 0; q < n; ++q) {
        ScriptItem item{QStringLiteral("Question %1").arg(q + 1), {}, {QString()}};
        for (int i = 0; i < c; ++i) {
            item.choices << QStringLiteral("choix %1.%2").arg(q + 1).arg(i + 1);
            item.answers[0] += QString::number(i + 1);
        }
        f.items << item;
    }
    return f;
}

// Null when no item window exists, which is how tests see that the run has moved past its items.
WinLanceQCM *itemWindow()
{
    return existingInstance<WinLanceQCM>();
}

// Rows are numbered from 1, matching the object names CheckBox1 to CheckBox6.
QCheckBox *box(WinLanceQCM *w, int row)
{
    return w->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(row));
}

QLabel *reponse(WinLanceQCM *w, int row)
{
    return w->findChild<QLabel *>(QStringLiteral("Reponse%1").arg(row));
}

} // namespace

class TestQcmPassation : public QObject
{
    Q_OBJECT

    std::unique_ptr<QcmWindowFixture> m_fx;
    WinChargeQCM *m_qcm = nullptr;

    void load(const ScriptFixture &f) { m_fx->loadScript(f.bytes()); }
    // Only clicks "Lancer"; each test then drives the identification dialog and the item windows
    // itself.
    void lancer() { QTest::mouseClick(m_qcm->ButLancer, Qt::LeftButton); }

    // The identification dialog: body, then its OK (or its close box when
    // body closed it).
    static void identify(const std::function<void(WinIdent *)> &body = {})
    {
        // body runs while the dialog is shown; OK is clicked only if body did not close the
        // dialog, so a body may also end the dialog with its close box.
        GuiTest::drive<WinIdent>([&](WinIdent *d) {
            if (body)
                body(d);
            if (!d->isClosed())
                QTest::mouseClick(d->BoutonFermer, Qt::LeftButton);
        });
    }

    // The shown item window: tick these rows (from 1), then "OK".
    static void answer(const QList<int> &rows)
    {
        // The point (8, 9) lies inside the 16 × 19 check box checked in
        // itemWindowDesignAndKeyboardOrder, so the click lands on the box; the window's OK then
        // records the ticks and moves to the next step.
        GuiTest::drive<WinLanceQCM>([&](WinLanceQCM *w) {
            for (int r : rows)
                QTest::mouseClick(box(w, r), Qt::LeftButton, {}, QPoint(8, 9));
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
        });
    }

    // settle lets the close and any deferred deletion run before the test carries on.
    static void closeEditor()
    {
        if (WinText *e = existingInstance<WinText>())
            e->close();
        GuiTest::settle();
    }

private slots:
    void init()
    {
        m_fx = std::make_unique<QcmWindowFixture>();
        m_qcm = m_fx->qcm;
    }

    void cleanup()
    {
        m_fx.reset();
        m_qcm = nullptr;
    }

    // One passation of couleurs with identification off: the dialog, one item with bleu ticked,
    // then the report in the editor.
    void workedExample()
    {
        load(couleurs());
        lancer();
        identify([](WinIdent *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Vernalix : Couleurs"));
            QCOMPARE(d->StaticTitre->text(), QStringLiteral("Test"));
            QVERIFY(!d->EditNom->isVisible());
        });
        GuiTest::drive<WinLanceQCM>([](WinLanceQCM *w) {
            QVERIFY(w->isVisible());
            QCOMPARE(w->windowTitle(), QStringLiteral("Couleurs"));
            QCOMPARE(w->size(), QSize(405, 377));
            QCOMPARE(w->QCMTitre->text(), QStringLiteral("Item 1"));
            QCOMPARE(w->QCMTextItem->toPlainText(), QStringLiteral("Le ciel ?"));
            QVERIFY(w->QCMTextItem->isReadOnly());
            QCOMPARE(w->BoutQuit->text(), QStringLiteral("Abandonner"));
            QCOMPARE(w->PushButton1->text(), QStringLiteral("OK"));
            QTest::mouseClick(box(w, 1), Qt::LeftButton, {}, QPoint(8, 9));
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
        });
        WinText *editor = existingInstance<WinText>();
        QVERIFY(editor && editor->isVisible());
        // In the report "*" marks a ticked choice and "-" an unticked one; N1 = 1/1 is one counted
        // tick out of one counted choice.
        QCOMPARE(editor->TextField->toPlainText(),
                 QStringLiteral("Couleurs\n\nTest\n\n\nCochez\n\nLe ciel ?\n*1 bleu\n-2 rouge\n\nRésulats :  \nN1 = 1/1\n"));
        // The trailing space is where the pupil part of the title goes when an identity is given,
        // as in timedRunWithIdentityReportAndExports.
        QCOMPARE(editor->windowTitle(), QStringLiteral("Passation Couleurs "));
        // The report is tied to no file.
        QVERIFY(editor->Document.isEmpty());
        ToolbarMain *t = winMain()->ToolbarMain1;
        QVERIFY(t->ToolOpen->isEnabled() && t->ToolSave->isEnabled());
        QVERIFY(!t->ToolPrinter->isEnabled());
        QVERIFY(m_qcm->ButExport->isEnabled());
        // Totaux and MaxNote hold each note's score and maximum; index 0 is N1.
        QCOMPARE(m_qcm->qcm().Totaux.at(0), 1);
        QCOMPARE(m_qcm->qcm().MaxNote.at(0), 1);
    }

    void itemWindowDesignAndKeyboardOrder()
    {
        load(couleurs());
        lancer();
        identify();
        GuiTest::drive<WinLanceQCM>([](WinLanceQCM *w) {
            QWidget *expected[] = {w->CheckBox2, w->CheckBox3, w->CheckBox4, w->CheckBox5,
                                   w->CheckBox6, w->PushButton1, w->BoutQuit, w->QCMTextItem};
            // Starts from the first box and walks the focus chain, skipping every widget without
            // Tab focus, so each step lands on the next widget that Tab would reach.
            QWidget *at = w->CheckBox1;
            for (QWidget *next : expected) {
                do
                    at = at->nextInFocusChain();
                while (!(at->focusPolicy() & Qt::TabFocus));
                QCOMPARE(at, next);
            }
            // Neither button is pressed by Return or Escape.
            QTest::keyClick(w->CheckBox1, Qt::Key_Return);
            QTest::keyClick(w->CheckBox1, Qt::Key_Escape);
            QVERIFY(!w->isClosed());
            // Fixed geometry of the first box and of the sixth answer label.
            QCOMPARE(w->CheckBox1->geometry(), QRect(12, 160, 16, 19));
            QCOMPARE(w->Reponse6->geometry(), QRect(40, 312, 343, 20));
        });
    }

    // One row for each count of choices from 1 to 6, the number of rows an item window has.
    void rowsAndTicksByNumberOfChoices_data()
    {
        QTest::addColumn<int>("choices");
        for (int c = 1; c <= 6; ++c)
            QTest::addRow("%d choices", c) << c;
    }

    void rowsAndTicksByNumberOfChoices()
    {
        QFETCH(int, choices);
        load(items(2, choices));
        // Ticks left by an earlier run past this QCM stay.
        m_qcm->qcm().RepBIT.set(2 * choices, true);
        lancer();
        identify();
        // First item: every row ticked. Second item: only the last row.
        for (int q = 0; q < 2; ++q) {
            GuiTest::drive<WinLanceQCM>([&](WinLanceQCM *w) {
                QCOMPARE(w->QCMTitre->text(), QStringLiteral("Item %1").arg(q + 1));
                for (int r = 1; r <= 6; ++r) {
                    // Rows past the item's choices are hidden, and no box starts ticked, whatever
                    // the previous item left.
                    QCOMPARE(box(w, r)->isVisible(), r <= choices);
                    QCOMPARE(reponse(w, r)->isVisible(), r <= choices);
                    QVERIFY(!box(w, r)->isChecked());
                    if (r <= choices)
                        QCOMPARE(reponse(w, r)->text(), QStringLiteral("choix %1.%2").arg(q + 1).arg(r));
                }
                for (int r = 1; r <= choices; ++r) {
                    // Item 1 gets every row ticked, item 2 only its last row.
                    if (q == 0 || r == choices)
                        QTest::mouseClick(box(w, r), Qt::LeftButton, {}, QPoint(8, 9));
                }
                QTest::mouseClick(w->PushButton1, Qt::LeftButton);
            });
        }
        const QcmData &d = m_qcm->qcm();
        // Bits run item by item: for choices = 3, bits 0, 1, 2 (item 1) and 5 (item 2, row 3) are
        // set and 3, 4 clear; the score is then 3 + 1 = 4 out of 6.
        for (int i = 0; i < 2 * choices; ++i)
            QCOMPARE(d.RepBIT.at(i), i < choices || i == 2 * choices - 1);
        QVERIFY(d.RepBIT.at(2 * choices));
        QCOMPARE(d.Totaux.at(0), choices + 1);
        QCOMPARE(d.MaxNote.at(0), 2 * choices);
        // The last item's choices stay in the work list.
        QCOMPARE(d.EnonceChoix.at(choices - 1), QStringLiteral("choix 2.%1").arg(choices));
    }

    // The first item is answered with all three rows; on the second, a tick followed by the close
    // box must record nothing, and the run still goes on to its report.
    void anItemClosedByItsCloseBoxHasNoTick()
    {
        load(items(2, 3));
        lancer();
        identify();
        answer({1, 2, 3});
        GuiTest::drive<WinLanceQCM>([](WinLanceQCM *w) {
            QTest::mouseClick(box(w, 2), Qt::LeftButton, {}, QPoint(8, 9));
            w->close();
        });
        const QcmData &d = m_qcm->qcm();
        QVERIFY(d.RepBIT.at(0) && d.RepBIT.at(1) && d.RepBIT.at(2));
        QVERIFY(!d.RepBIT.at(3) && !d.RepBIT.at(4) && !d.RepBIT.at(5));
        QVERIFY(!d.Bad);
        QVERIFY(existingInstance<WinText>()); // the run went on to its report
    }

    void abandonEndsATimedRunWithoutReport()
    {
        load(items(2, 2));
        m_qcm->CheckChrono->setChecked(true);
        // A time set beforehand, to check that the abandon empties it.
        m_qcm->qcm().TempsPas = QStringLiteral("01 : 00 : 00");
        lancer();
        identify();
        WinChrono *stopwatch = existingInstance<WinChrono>();
        // The stopwatch is running but not shown.
        QVERIFY(stopwatch && stopwatch->start && !stopwatch->isVisible());
        GuiTest::drive<WinLanceQCM>([&](WinLanceQCM *w) {
            QCOMPARE(m_qcm->ButLancer->isEnabled(), false);
            // A running time and a tick that the abandon must not keep.
            stopwatch->minutes = 4;
            QTest::mouseClick(box(w, 1), Qt::LeftButton, {}, QPoint(8, 9));
            QTest::mouseClick(w->BoutQuit, Qt::LeftButton);
        });
        // After the abandon: no item window, no report, no stopwatch, no time, no tick, "Exporter"
        // still disabled and the QCM window's other buttons back on.
        QVERIFY(!itemWindow());
        QVERIFY(!existingInstance<WinText>());
        QVERIFY(!existingInstance<WinChrono>());
        const QcmData &d = m_qcm->qcm();
        QVERIFY(!d.Bad);
        QVERIFY(d.TempsPas.isEmpty());
        QVERIFY(!d.RepBIT.at(0));
        QVERIFY(!m_qcm->ButExport->isEnabled());
        QVERIFY(m_qcm->ButLancer->isEnabled() && m_qcm->ButCharger->isEnabled() && m_qcm->BotQuit->isEnabled());
        // The toolbar's stopwatch then opens at zero.
        WinChrono *fresh = sharedInstance<WinChrono>();
        QCOMPARE(fresh->minutes, 0);
        QVERIFY(!fresh->start);
    }

    void aQcmOfNoItemGoesStraightToTheReport()
    {
        load(couleurs());
        // NbQ set to 0 after the load, so the run has no item at all.
        m_qcm->qcm().NbQ = 0;
        lancer();
        identify();
        QVERIFY(!itemWindow());
        WinText *editor = existingInstance<WinText>();
        QVERIFY(editor);
        // No item block in the report, and N1 = 0/0 since nothing can be counted.
        QCOMPARE(editor->TextField->toPlainText(),
                 QStringLiteral("Couleurs\n\nTest\n\n\nCochez\n\nRésulats :  \nN1 = 0/0\n"));
    }

    // Each row is a count that makes the loaded QCM unusable: an item with no choice, seven notes,
    // a negative item count, or more items than the lists hold.
    void anIncompleteQcmIsNotRun_data()
    {
        QTest::addColumn<int>("nbQ");
        QTest::addColumn<int>("nbC");
        QTest::addColumn<int>("nbN");
        QTest::newRow("no choice") << 1 << 0 << 1;
        QTest::newRow("seven notes") << 1 << 2 << 7;
        QTest::newRow("negative count") << -2 << 2 << 1;
        QTest::newRow("past the lists") << 234 << 2 << 1;
    }

    void anIncompleteQcmIsNotRun()
    {
        QFETCH(int, nbQ);
        QFETCH(int, nbC);
        QFETCH(int, nbN);
        load(couleurs());
        m_qcm->qcm().NbQ = nbQ;
        m_qcm->qcm().NbC = nbC;
        m_qcm->qcm().NbN = nbN;
        // A name set before the launch: the refused launch must leave it, whereas an accepted
        // launch empties the record.
        m_qcm->qcm().Nom = QStringLiteral("Durand");
        lancer();
        // No dialog is shown; the launch ends with one stop message and "Lancer" still enabled.
        QVERIFY(!existingInstance<WinIdent>());
        QCOMPARE(m_fx->dialogs.messages.size(), 1);
        const MessageSpec &m = m_fx->dialogs.messages.first();
        QCOMPARE(m.text, QStringLiteral("Le QCM actif n'est pas complet : chargez un script valide avant de lancer une passation."));
        QCOMPARE(m.title, QStringLiteral("Vernalix"));
        QCOMPARE(m.icon, MsgIcon::Stop);
        QCOMPARE(m_qcm->qcm().Nom, QStringLiteral("Durand"));
        QVERIFY(m_qcm->ButLancer->isEnabled());
    }

    void buttonsAreDisabledUntilTheReportIsShown()
    {
        load(couleurs());
        // True when any of the QCM window's six buttons is enabled.
        const auto anyEnabled = [this] {
            for (QPushButton *b : {m_qcm->ButCharger, m_qcm->ButCreer, m_qcm->ButEditer, m_qcm->ButLancer,
                                   m_qcm->ButExport, m_qcm->BotQuit})
                if (b->isEnabled())
                    return true;
            return false;
        };
        lancer();
        // All six stay disabled from the launch through the dialog and the item.
        QVERIFY(!anyEnabled());
        identify([&](WinIdent *) { QVERIFY(!anyEnabled()); });
        GuiTest::drive<WinLanceQCM>([&](WinLanceQCM *w) {
            QVERIFY(!anyEnabled());
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
        });
        // The report is shown: every button takes back its rule's state.
        QVERIFY(existingInstance<WinText>());
        for (QPushButton *b : {m_qcm->ButCharger, m_qcm->ButCreer, m_qcm->ButEditer, m_qcm->ButLancer,
                               m_qcm->ButExport, m_qcm->BotQuit})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    }

    void closingTheQcmWindowEndsTheRun_data()
    {
        QTest::addColumn<bool>("duringIdentification");
        QTest::newRow("during the identification") << true;
        QTest::newRow("during an item") << false;
    }

    void closingTheQcmWindowEndsTheRun()
    {
        QFETCH(bool, duringIdentification);
        load(items(2, 2));
        m_qcm->CheckChrono->setChecked(true);
        const QPointer<WinChargeQCM> qcm(m_qcm);
        lancer();
        // The QCM window is closed either while the dialog is shown or while item 1 is shown with
        // a tick.
        if (duringIdentification) {
            GuiTest::drive<WinIdent>([&](WinIdent *) { m_qcm->close(); });
        } else {
            identify();
            QVERIFY(existingInstance<WinChrono>());
            GuiTest::drive<WinLanceQCM>([&](WinLanceQCM *w) {
                QTest::mouseClick(box(w, 1), Qt::LeftButton, {}, QPoint(8, 9));
                m_qcm->close();
                QVERIFY(w->isClosed());
            });
        }
        // Lets the closes and deletions set off by the window's close run before checking that
        // every window of the run is gone.
        GuiTest::settle();
        QVERIFY(!winMain()->QCMIsopened);
        QVERIFY(!existingInstance<WinChargeQCM>());
        QVERIFY(!existingInstance<WinIdent>());
        QVERIFY(!itemWindow());
        QVERIFY(!existingInstance<WinChrono>());
        QVERIFY(!existingInstance<WinText>());
        // The QCM window has been destroyed, so the alias is cleared before cleanup.
        m_qcm = nullptr;
    }

    void theReportWaitsForAnEditorOpenedDuringTheRun()
    {
        load(couleurs());
        lancer();
        identify();
        QPointer<WinText> opened;
        GuiTest::drive<WinLanceQCM>([&](WinLanceQCM *w) {
            // The user opens the editor from the toolbar and types.
            opened = sharedInstance<WinText>();
            winMain()->HasEdit = true;
            opened->TextField->setPlainText(QStringLiteral("mes notes"));
            opened->TextHasChanged = true;
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
        });
        // One question is asked about that editor; afterwards it is closed or gone, and the report
        // sits in another WinText.
        QCOMPARE(m_fx->dialogs.questions.size(), 1);
        QVERIFY(!opened || opened->isClosed());
        WinText *report = existingInstance<WinText>();
        QVERIFY(report && report != opened);
        QVERIFY(report->TextField->toPlainText().startsWith(QStringLiteral("Couleurs\n")));
    }

    // The item's "OK" and the toolbar's "Ouvrir" in one pass of the event
    // loop: the run goes on, and its report replaces the editor, only once
    // the (real) open dialog has closed, never under it.
    void theReportWaitsForAnOpenDialogOpenedInTheSamePass()
    {
        load(items(3, 2));
        lancer();
        identify();
        answer({1});
        answer({2});
        ToolbarMain *toolbar = winMain()->ToolbarMain1;
        // Opens an editor before the last item, which the report will later have to replace.
        toolbar->ToolCalepin->trigger();
        const QPointer<WinText> editor = existingInstance<WinText>();
        WinLanceQCM *item3 = itemWindow();
        QVERIFY(editor && item3);

        // With no current fake dialogs, "Ouvrir" shows the real modal open dialog; the scope guard
        // puts the fixture's fakes back when the test returns, also after a failed check.
        Dialogs::setCurrent(nullptr);
        const auto fakeBack = qScopeGuard([this] { Dialogs::setCurrent(&m_fx->dialogs); });
        bool dialogSeen = false;
        bool editorReplacedMeanwhile = true;
        // The zero timer fires inside the modal dialog's own event loop: it checks that a modal
        // dialog is up, lets pending events run, notes whether the editor was replaced meanwhile,
        // then rejects the dialog so the test can go on.
        QTimer::singleShot(0, [&] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            dialogSeen = modal != nullptr;
            GuiTest::settle();
            editorReplacedMeanwhile = !editor || editor->isClosed() || existingInstance<WinText>() != editor;
            if (modal)
                modal->reject();
        });
        // The OK and "Ouvrir" follow each other before control returns to the event loop.
        QTest::mouseClick(item3->PushButton1, Qt::LeftButton);
        toolbar->ToolOpen->trigger();
        QVERIFY(dialogSeen);
        QVERIFY(!editorReplacedMeanwhile);

        // Once the open dialog has closed, the run's pending work goes on and the report replaces
        // the editor.
        GuiTest::settle();
        WinText *report = existingInstance<WinText>();
        QVERIFY(report && report != editor);
        QVERIFY(report->TextField->toPlainText().startsWith(QStringLiteral("Couleurs\n")));
        QVERIFY(m_qcm->ButExport->isEnabled());
    }

    // Ctrl+Q with the age calculator and an editor holding typed text open
    // and a timed run on item 1: item 1 closes first, then the editor asks
    // (with no "Annuler" while the QCM window is open), and the quit goes on.
    void aQuitDuringARunLetsNoItemFollow()
    {
        load(items(2, 2));
        m_qcm->CheckChrono->setChecked(true);
        ToolbarMain *toolbar = winMain()->ToolbarMain1;
        // The age calculator is opened first, so it and the editor wait along with the run when
        // the quit comes.
        toolbar->ToolAge->trigger();
        lancer();
        // Opened during the identification: older than item 1.
        toolbar->ToolCalepin->trigger();
        // Typed text gives the editor something to ask about on quit.
        existingInstance<WinText>()->TextField->insertPlainText(QStringLiteral("mes notes"));
        identify();
        QCOMPARE(itemWindow()->QCMTitre->text(), QStringLiteral("Item 1"));

        bool asked = false;
        bool itemWhileAsking = true;
        // Runs when the editor asks; settling inside the question lets pending events run, and by
        // then item 1 must already be gone.
        m_fx->dialogs.onQuestion = [&](const QuestionSpec &) {
            asked = true;
            GuiTest::settle(); // the question's own loop
            itemWhileAsking = itemWindow() != nullptr;
        };
        // quitProgram returns true: the quit goes through after the editor's question.
        QVERIFY(quitProgram());
        m_fx->dialogs.onQuestion = nullptr;
        QVERIFY(asked);
        QVERIFY(!itemWhileAsking);
        // Every waiting handler (age calculator, editor, run) is gone with
        // the quit, before any event could run.
        QCOMPARE(waitingHandlers(), 0);
        GuiTest::settle();
        QVERIFY(!itemWindow());
        // The quit has destroyed the QCM window, so cleanup must not use it.
        m_qcm = nullptr;
    }

    // Timed run with the age option: identity, two items, report, then exports to .csv and .txt
    // and one cancelled export.
    void timedRunWithIdentityReportAndExports()
    {
        ScriptFixture f = couleurs();
        f.titre = QStringLiteral("Couleurs v1.2");
        f.items << ScriptItem{QStringLiteral("L'herbe ?"), {QStringLiteral("verte"), QStringLiteral("mauve")},
                              {QStringLiteral("1-1")}};
        load(f);
        m_qcm->CheckAge->setChecked(true);
        m_qcm->CheckChrono->setChecked(true);
        lancer();
        identify([](WinIdent *d) {
            QVERIFY(d->EditNom->isVisible());
            d->EditPrenom->setText(QStringLiteral("Marie"));
            d->EditNom->setText(QStringLiteral("Durand"));
            d->EditDate->setText(QStringLiteral("05/03/2024"));
            d->EditNaiss->setText(QStringLiteral("01/03/2016"));
        });
        QVERIFY(m_qcm->CheckIdent->isChecked());
        // Item 1: both choices ticked.
        answer({1, 2});
        GuiTest::drive<WinLanceQCM>([](WinLanceQCM *w) {
            WinChrono *stopwatch = existingInstance<WinChrono>();
            // 3 minutes and 7 seconds on the stopwatch, shown as 00 : 03 : 07 in the report and in
            // the export.
            stopwatch->minutes = 3;
            stopwatch->chrono = 7;
            QTest::mouseClick(box(w, 1), Qt::LeftButton, {}, QPoint(8, 9));
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
        });
        // The stopwatch is gone once the last item is answered.
        QVERIFY(!existingInstance<WinChrono>());
        WinText *editor = existingInstance<WinText>();
        QVERIFY(editor);
        // The pupil part of the window title is "M" followed by the surname.
        QCOMPARE(editor->windowTitle(), QStringLiteral("Passation Couleurs v1.2 MDurand"));
        QCOMPARE(editor->TextField->toPlainText(),
                 QStringLiteral("Couleurs v1.2\n\nTest\n\nNom : Durand\nPrénom : Marie\nNaissance : 01/03/2016\n"
                                "Date : 05/03/2024\nAge : 8 ans 4 jours\n\nCochez\n\nLe ciel ?\n*1 bleu\n*2 rouge\n\n"
                                "L'herbe ?\n*1 verte\n-2 mauve\n\nRésulats :  \nTemps :  00 : 03 : 07\nN1 = 3/3\n"));
        closeEditor();

        // The .csv export is the expected text encoded in Windows-1252; the .txt export is the
        // same bytes with every comma turned into a tab.
        const QByteArray expectedCsv = Cp1252::encode(QStringLiteral(
            "Vernalix\n\nSans titre\nTest\n\nMarie Durand 01/03/2016 05/03/2024 8 ans 4 jours\n\n"
            ",Notes,N1,Temps \n,Scores,3,00 : 03 : 07\n,Max,3\n"));
        const struct {
            QString name;
            QByteArray bytes;
        } exports[] = {
            {QStringLiteral("résultats.csv"), expectedCsv},
            {QStringLiteral("résultats.txt"), QByteArray(expectedCsv).replace(',', '\t')},
        };
        // Each export takes its path from the fixture's queue of save-dialog answers and is read
        // back byte for byte.
        for (const auto &e : exports) {
            const QString path = m_fx->dir.filePath(e.name);
            m_fx->dialogs.saveFiles.enqueue(path);
            QTest::mouseClick(m_qcm->ButExport, Qt::LeftButton);
            QCOMPARE(GuiTest::readFile(path), e.bytes);
        }
        // The save dialog proposes "Sans titre" followed by the typed first name and surname, and
        // offers both file types.
        QCOMPARE(m_fx->dialogs.saveNames.first(), QStringLiteral("Sans titre Marie Durand"));
        QCOMPARE(m_fx->dialogs.saveFilters.first(), QStringLiteral("csv;text"));
        // The title itself is kept, for the window and later reports, also
        // when the dialog is cancelled.
        QTest::mouseClick(m_qcm->ButExport, Qt::LeftButton);
        // With the queue empty the save dialog counts as cancelled; three proposed names mean
        // three dialogs were opened.
        QCOMPARE(m_fx->dialogs.saveNames.size(), 3);
        QCOMPARE(m_qcm->qcm().titre, QStringLiteral("Couleurs v1.2"));
        QCOMPARE(m_qcm->TitreQCM->text(), QStringLiteral("Couleurs v1.2"));
        QVERIFY(m_fx->dialogs.messages.isEmpty());
    }

    // Texts of the script are shown as written in every label of the run.
    void scriptTextsShowAsWritten_data() { GuiTest::addMarkupRows(); }

    // Each markup row puts one text into the title, the comment and choice 1; every label must
    // show it as written and give it whole as its help tag.
    void scriptTextsShowAsWritten()
    {
        QFETCH(QString, text);
        ScriptFixture f = couleurs();
        f.titre = text;
        f.comment = text + QStringLiteral(" !");
        f.items[0].choices = {text, QStringLiteral("rouge")};
        load(f);
        m_qcm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_qcm));
        QVERIFY(GuiTest::showsAsWritten(m_qcm->TitreQCM, text));
        QCOMPARE(GuiTest::helpTag(m_qcm->TitreQCM), text);
        QVERIFY(GuiTest::showsAsWritten(m_qcm->CommentQCM, text + QStringLiteral(" !")));
        QCOMPARE(GuiTest::helpTag(m_qcm->CommentQCM), text + QStringLiteral(" !"));
        lancer();
        identify([&](WinIdent *d) {
            QCOMPARE(d->windowHandle()->title(), QStringLiteral("Vernalix : ") + text);
            QVERIFY(GuiTest::showsAsWritten(d->StaticTitre, text + QStringLiteral(" !")));
            QCOMPARE(GuiTest::helpTag(d->StaticTitre), text + QStringLiteral(" !"));
        });
        GuiTest::drive<WinLanceQCM>([&](WinLanceQCM *w) {
            QCOMPARE(w->windowHandle()->title(), text);
            QVERIFY(GuiTest::showsAsWritten(w->Reponse1, text));
            QCOMPARE(qobject_cast<ElidedLabel *>(w->Reponse1)->shownText(), text);
            QCOMPARE(GuiTest::helpTag(w->Reponse1), text);
        });
    }

    // A script can name any file in an image tag: resting the pointer on its
    // texts opens nothing (a named pipe would hold the program for good).
    void helpTagsOfScriptTextsOpenNoFile()
    {
        // The pipe waits up to one second for a reader; any label that opened the image source
        // would reach it.
        const QString pipePath = m_fx->dir.filePath(QStringLiteral("tube"));
        NamedPipe pipe(pipePath, std::chrono::seconds(1));
        QVERIFY(pipe.ok());
        const QString image = QStringLiteral("<img src=\"%1\">").arg(pipePath);
        ScriptFixture f = couleurs();
        f.titre = image;
        f.comment = QStringLiteral("Regarde ") + image;
        f.items[0].choices = {image, QStringLiteral("rouge")};
        load(f);
        m_qcm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_qcm));
        QStringList tags = {GuiTest::helpTag(m_qcm->TitreQCM), GuiTest::helpTag(m_qcm->CommentQCM)};
        lancer();
        identify([&](WinIdent *d) { tags << GuiTest::helpTag(d->StaticTitre); });
        GuiTest::drive<WinLanceQCM>([&](WinLanceQCM *w) { tags << GuiTest::helpTag(w->Reponse1); });
        // No label opened the pipe.
        QVERIFY(!pipe.readerWaitedAtFirstVisit());
        const QString comment = QStringLiteral("Regarde ") + image;
        // Tags in collection order: title and comment of the QCM window, the dialog's comment,
        // then choice 1, each the text as written with its img tag.
        QCOMPARE(tags, QStringList({image, comment, comment, image}));
    }

    // A title or a choice too long for its line ends in "…" and shows whole
    // as its help tag.
    void longTitleAndChoicesAreElided()
    {
        // Four repeats of the phrase make a title far too wide for its label.
        const QString title = QStringLiteral("Évaluation de fin d'année ").repeated(4).trimmed();
        const QString choice = QStringLiteral("une réponse bien trop longue pour sa ligne ").repeated(3).trimmed();
        ScriptFixture f = couleurs();
        f.titre = title;
        f.items[0].choices = {choice, QStringLiteral("rouge")};
        load(f);
        m_qcm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_qcm));
        // A label counts as elided when its painted text ends in U+2026, the rest is a prefix of
        // the whole text, the painted text fits the label's contents width, and the help tag gives
        // the whole text.
        const auto elided = [](QLabel *label, const QString &whole) {
            const QString shown = qobject_cast<ElidedLabel *>(label)->shownText();
            return shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1))
                && label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width()
                && GuiTest::helpTag(label) == whole;
        };
        QVERIFY(elided(m_qcm->TitreQCM, title));
        lancer();
        identify();
        GuiTest::drive<WinLanceQCM>([&](WinLanceQCM *w) {
            QVERIFY(elided(w->Reponse1, choice));
            // The short second choice is shown uncut.
            QCOMPARE(qobject_cast<ElidedLabel *>(w->Reponse2)->shownText(), QStringLiteral("rouge"));
        });
    }

    // "Exporter" writes the last passation as its report showed it, whatever
    // is loaded after it.
    void theExportWritesThePassationAsReported_data()
    {
        // Rows: each half-loading script, which is refused, then a valid other script, which is
        // accepted; either way it is loaded after the run.
        QTest::addColumn<QByteArray>("later");
        for (const auto &[name, bytes] : halfLoadingScripts())
            QTest::addRow("refused: %s", name) << bytes;
        ScriptFixture other = ScriptFixture::small();
        other.titre = QStringLiteral("Autre QCM");
        other.comment = QStringLiteral("Autre commentaire");
        QTest::newRow("another script accepted") << other.bytes();
    }

    void theExportWritesThePassationAsReported()
    {
        QFETCH(QByteArray, later);
        load(couleurs());
        m_qcm->CheckIdent->setChecked(true);
        m_qcm->CheckChrono->setChecked(true);
        lancer();
        // Identity without age: the export line carries names and dates but no age.
        identify([](WinIdent *d) {
            d->EditPrenom->setText(QStringLiteral("Marie"));
            d->EditNom->setText(QStringLiteral("Durand"));
            d->EditDate->setText(QStringLiteral("05/03/2024"));
            d->EditNaiss->setText(QStringLiteral("01/03/2016"));
        });
        GuiTest::drive<WinLanceQCM>([](WinLanceQCM *w) {
            // 42 seconds on the stopwatch, written as 00 : 00 : 42.
            existingInstance<WinChrono>()->chrono = 42;
            QTest::mouseClick(box(w, 1), Qt::LeftButton, {}, QPoint(8, 9));
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
        });
        closeEditor();

        m_fx->loadScript(later);
        QVERIFY(m_qcm->ButExport->isEnabled());
        const QString path = m_fx->dir.filePath(QStringLiteral("r.csv"));
        m_fx->dialogs.saveFiles.enqueue(path);
        QTest::mouseClick(m_qcm->ButExport, Qt::LeftButton);
        // The proposed name still uses the run's title and names, not those of the later script.
        QCOMPARE(m_fx->dialogs.saveNames.value(0), QStringLiteral("Couleurs Marie Durand"));
        QCOMPARE(GuiTest::readFile(path),
                 QByteArray("Vernalix\n\nCouleurs\nTest\n\nMarie Durand 01/03/2016 05/03/2024\n\n"
                            ",Notes,N1,Temps \n,Scores,1,00 : 00 : 42\n,Max,1\n"));
    }

    // An abandoned run after a completed one leaves "Exporter" enabled; the
    // export then writes what the abandoned run left, not the earlier scores.
    void abandonAfterACompletedRunExportsItsZeros()
    {
        // A first run completes and enables "Exporter"; a second run, with a surname typed, is
        // abandoned on its item, then another script is loaded.
        load(couleurs());
        lancer();
        identify();
        answer({1});
        closeEditor();
        QVERIFY(m_qcm->ButExport->isEnabled());
        lancer();
        identify([](WinIdent *d) { d->EditNom->setText(QStringLiteral("Martin")); });
        GuiTest::drive<WinLanceQCM>([](WinLanceQCM *w) { QTest::mouseClick(w->BoutQuit, Qt::LeftButton); });
        m_fx->loadScript(ScriptFixture::small().bytes());
        QVERIFY(m_qcm->ButExport->isEnabled());
        const QString path = m_fx->dir.filePath(QStringLiteral("r.csv"));
        m_fx->dialogs.saveFiles.enqueue(path);
        QTest::mouseClick(m_qcm->ButExport, Qt::LeftButton);
        const QByteArray written = GuiTest::readFile(path);
        QVERIFY(written.startsWith("Vernalix\n\nCouleurs\n"));
        // The export holds the abandoned run's zero score and zero maximum, and no time column
        // since Chrono was off.
        QVERIFY(written.endsWith(",Notes,N1\n,Scores,0\n,Max,0\n"));
    }

    // A refused script leaves values of two scripts, or a count out of
    // range: "Lancer" says so and runs nothing until a script is accepted.
    void aHalfLoadedQcmIsNotRun_data() { addHalfLoadingRows(); }

    void aHalfLoadedQcmIsNotRun()
    {
        QFETCH(QByteArray, refusedScript);
        load(couleurs());
        // The refusal shows one message, cleared so that the launch's message is counted alone.
        m_fx->loadScript(refusedScript);
        QCOMPARE(m_fx->dialogs.messages.size(), 1);
        m_fx->dialogs.messages.clear();
        lancer();
        QVERIFY(!existingInstance<WinIdent>());
        QCOMPARE(m_fx->dialogs.messageTexts(),
                 QStringList{"Le QCM actif n'est pas complet : chargez un script valide avant de lancer une passation."});
        QVERIFY(m_qcm->ButLancer->isEnabled());

        // After an accepted load the same launch shows the dialog again.
        load(couleurs());
        lancer();
        QVERIFY(existingInstance<WinIdent>());
    }

    // The run's time is what its stopwatch showed when it stopped or was
    // closed; a run that had none reads zero.
    void theTimeOfARunWhoseStopwatchWentAway_data()
    {
        // Rows: the stopwatch closed during the run after showing 2 minutes 5 seconds, or Chrono
        // ticked only once the run had started.
        QTest::addColumn<bool>("tickedAtStart");
        QTest::addColumn<QString>("time");
        QTest::newRow("stopwatch closed during the run") << true << QStringLiteral("00 : 02 : 05");
        QTest::newRow("Chrono ticked once the run started") << false << QStringLiteral("00 : 00 : 00");
    }

    void theTimeOfARunWhoseStopwatchWentAway()
    {
        QFETCH(bool, tickedAtStart);
        QFETCH(QString, time);
        load(items(2, 2));
        m_qcm->CheckChrono->setChecked(tickedAtStart);
        lancer();
        identify();
        GuiTest::drive<WinLanceQCM>([&](WinLanceQCM *w) {
            if (tickedAtStart) {
                WinChrono *stopwatch = existingInstance<WinChrono>();
                stopwatch->minutes = 2;
                stopwatch->chrono = 5;
                stopwatch->close();
            } else {
                m_qcm->CheckChrono->setChecked(true);
            }
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
        });
        // The second item is left unticked.
        answer({});
        WinText *report = existingInstance<WinText>();
        QVERIFY(report);
        QVERIFY2(report->TextField->toPlainText().contains(QStringLiteral("\nRésulats :  \nTemps :  ") + time + "\n"),
                 qPrintable(report->TextField->toPlainText()));
        // TempsPas holds the same string as the report.
        QCOMPARE(m_qcm->qcm().TempsPas, time);
    }

    // The item window stands where the identification dialog and the
    // previous item stood: the second click of a double-click on their "OK"
    // must not answer the next item, nor close the QCM window after the last.
    void aDoubleClickAdvancesOneStepOnly()
    {
        // A 300 ms double-click interval; afterTheInterval waits 400 ms so that a new click never
        // pairs with an earlier one.
        const int interval = 300;
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(interval);
        load(items(2, 2));
        lancer();
        const auto afterTheInterval = [] { QTest::qWait(interval + 100); };
        // The second click comes 100 ms after the first, inside the interval, on whatever widget
        // second() finds once the first click has been handled, or nowhere when it finds none.
        const auto doubleClick = [](QPushButton *first, const std::function<QPushButton *()> &second) {
            QTest::mouseClick(first, Qt::LeftButton);
            GuiTest::settle();
            QTest::qWait(100);
            if (QPushButton *b = second())
                QTest::mouseClick(b, Qt::LeftButton);
            GuiTest::settle();
        };
        const auto itemOk = [] { return itemWindow() ? itemWindow()->PushButton1 : nullptr; };

        WinIdent *ident = existingInstance<WinIdent>();
        QVERIFY(ident);
        afterTheInterval();
        // The second click of the double-click on the dialog's OK falls on item 1's OK, which must
        // ignore it.
        doubleClick(ident->BoutonFermer, itemOk);
        QVERIFY(itemWindow());
        QCOMPARE(itemWindow()->QCMTitre->text(), QStringLiteral("Item 1"));

        afterTheInterval();
        QTest::mouseClick(box(itemWindow(), 1), Qt::LeftButton, {}, QPoint(8, 9));
        // After row 1 is ticked on item 1, the double-click must advance to item 2 only, keeping
        // the tick.
        doubleClick(itemWindow()->PushButton1, itemOk);
        QVERIFY(itemWindow());
        QCOMPARE(itemWindow()->QCMTitre->text(), QStringLiteral("Item 2"));
        QVERIFY(m_qcm->qcm().RepBIT.at(0));

        afterTheInterval();
        // On the last item the second click falls on BotQuit, which is still disabled right after,
        // so the QCM window stays open.
        doubleClick(itemWindow()->PushButton1, [this] { return m_qcm->BotQuit; });
        QVERIFY(!itemWindow());
        QVERIFY(existingInstance<WinText>());
        QVERIFY(existingInstance<WinChargeQCM>());
        QVERIFY(!m_qcm->BotQuit->isEnabled() && !m_qcm->ButExport->isEnabled());
        // The buttons come back on a little later.
        QTRY_VERIFY(m_qcm->BotQuit->isEnabled() && m_qcm->ButExport->isEnabled());
        // MaxNote is 4, two items of two counted choices; Totaux is 1, the single tick.
        QCOMPARE(m_qcm->qcm().MaxNote.at(0), 4);
        QCOMPARE(m_qcm->qcm().Totaux.at(0), 1);
    }

    void aFailedExportSaysSoAndKeepsThePreviousFile()
    {
        load(couleurs());
        lancer();
        identify();
        answer({});
        closeEditor();
        // Two save paths that cannot be written: an existing folder named dossier.csv and a file
        // inside a folder that does not exist.
        const QString folder = m_fx->dir.filePath(QStringLiteral("dossier.csv"));
        QDir().mkpath(folder);
        m_fx->dialogs.saveFiles.enqueue(folder);
        m_fx->dialogs.saveFiles.enqueue(m_fx->dir.filePath(QStringLiteral("absent/r.csv")));
        QTest::mouseClick(m_qcm->ButExport, Qt::LeftButton);
        QTest::mouseClick(m_qcm->ButExport, Qt::LeftButton);
        QCOMPARE(m_fx->dialogs.messages.size(), 2);
        for (const MessageSpec &m : m_fx->dialogs.messages) {
            QVERIFY2(m.text.startsWith(QStringLiteral("Impossible d'enregistrer le fichier")), qPrintable(m.text));
            QCOMPARE(m.icon, MsgIcon::Stop);
        }
        // The folder is left as it was.
        QVERIFY(QFileInfo(folder).isDir());
        // Cancelled: nothing written, nothing said.
        QTest::mouseClick(m_qcm->ButExport, Qt::LeftButton);
        QCOMPARE(m_fx->dialogs.messages.size(), 2);
    }

    // Windows-1252 has no "Ł" nor "ź": the export asks before writing them
    // as "?", and "Annuler" writes nothing.
    void anExportAsksBeforeReplacingCharacters()
    {
        ScriptFixture f = couleurs();
        // Loaded from the script text as UTF-8 so the comment keeps these letters.
        f.comment = QStringLiteral("Łódź");
        m_fx->loadScript(f.text().toUtf8());
        lancer();
        identify();
        answer({});
        closeEditor();
        // Questions asked before the export are dropped so that only the export's are counted.
        m_fx->dialogs.questions.clear();
        const QString path = m_fx->dir.filePath(QStringLiteral("r.csv"));
        // The first export answers Cancel and must leave no file; the second answers Action and
        // writes it.
        for (const Answer a : {Answer::Cancel, Answer::Action}) {
            m_fx->dialogs.saveFiles.enqueue(path);
            m_fx->dialogs.answers.enqueue(a);
            QTest::mouseClick(m_qcm->ButExport, Qt::LeftButton);
            QCOMPARE(QFileInfo::exists(path), a == Answer::Action);
        }
        QCOMPARE(m_fx->dialogs.questions.size(), 2);
        const QuestionSpec &q = m_fx->dialogs.questions.first();
        QCOMPARE(q.message, QStringLiteral("Ces caractères ne peuvent pas être enregistrés dans un fichier texte et "
                                           "seront remplacés par « ? » : Ł ź"));
        QCOMPARE(q.title, QStringLiteral("Vernalix"));
        QCOMPARE(q.actionButton, QStringLiteral("Enregistrer quand même"));
        QCOMPARE(q.alternateButton, QString());
        QVERIFY(q.showCancel);
        QCOMPARE(q.cancelButton, QStringLiteral("Annuler"));
        // The literal is split so that "d" is not read as part of the \xf3 escape; ó exists in
        // Windows-1252 and is kept, while Ł and ź are written as "?".
        QVERIFY(GuiTest::readFile(path).contains("\n?\xf3" "d?\n"));
        QVERIFY(m_fx->dialogs.messages.isEmpty());
    }
};

// QTEST_MAIN builds the program's main, which runs each private slot with init before it and
// cleanup after it.
QTEST_MAIN(TestQcmPassation)
#include "test_qcm_passation.moc"
