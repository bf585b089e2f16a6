// The QCM window: its first opening, its controls, loading a script
// (accepted, refused, cancelled, unreadable) with and without the passation
// sheet, and the wizard's state set by "Créer" and "Editer".
#include "QcmWindowSupport.h"
#include "ScriptFixture.h"

#include "app/SharedInstance.h"
#include "app/ToolbarMain.h"
#include "app/WinMain.h"
#include "editor/WinText.h"
#include "qcm/ScriptReader.h"
#include "qcm/WinChargeQCM.h"
#include "qcm/WinCreer.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// Holds the enabled state of the window's six buttons. The defaulted == lets QCOMPARE match a
// whole row at once.
struct Buttons {
    bool creer, charger, editer, lancer, exporter, fermer;
    bool operator==(const Buttons &) const = default;
};

// Reads isEnabled for each button in the same order as the fields, so the result lines up with
// kBeforeLoad and kLoaded.
Buttons buttons(const WinChargeQCM *w)
{
    return {w->ButCreer->isEnabled(), w->ButCharger->isEnabled(), w->ButEditer->isEnabled(),
            w->ButLancer->isEnabled(), w->ButExport->isEnabled(), w->BotQuit->isEnabled()};
}

// Before any script only Créer, Charger and Fermer can be used. A load adds Editer and Lancer, and
// Exporter stays disabled in both states.
const Buttons kBeforeLoad{true, true, false, false, false, true};
const Buttons kLoaded{true, true, true, true, false, true};

} // namespace

namespace QTest {
// QCOMPARE prints this text when two Buttons values differ. QTest frees the returned string with
// delete[], which is why qstrdup makes a copy.
template<>
char *toString(const Buttons &b)
{
    return qstrdup(qPrintable(QStringLiteral("Créer %1 Charger %2 Editer %3 Lancer %4 Exporter %5 Fermer %6")
                                  .arg(b.creer).arg(b.charger).arg(b.editer).arg(b.lancer).arg(b.exporter)
                                  .arg(b.fermer)));
}
} // namespace QTest

class TestQcmWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QcmWindowFixture> m_fx;
    // Points into the fixture's window and is valid only while m_fx lives. A test that closes the
    // window for good sets it to null itself.
    WinChargeQCM *m_qcm = nullptr;

    void load(const QByteArray &bytes) { m_fx->loadScript(bytes); }

    // An editor holding a typed text, as the user left it.
    WinText *openEditorWithChanges()
    {
        WinText *editor = sharedInstance<WinText>();
        editor->TextField->setPlainText(QStringLiteral("notes de séance"));
        // The flag makes the editor ask before it closes; the sheet tests count that question.
        editor->TextHasChanged = true;
        return editor;
    }

private slots:
    // A new fixture for each test gives a freshly opened window, so no test sees another test's
    // loads or ticks.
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

    void firstOpening()
    {
        QCOMPARE(m_qcm->windowTitle(), QStringLiteral("Vernalix : QCM"));
        QCOMPARE(m_qcm->size(), QSize(405, 377));
        // Centred on the main screen, to within the window frame.
        const QPoint offCentre = m_qcm->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        // The frame enters the geometry, so the centres may differ by a few pixels; up to 8 pixels
        // of Manhattan distance is allowed.
        QVERIFY(offCentre.manhattanLength() <= 8);
        QCOMPARE(m_qcm->TitreQCM->text(), QStringLiteral("Aucun script chargé"));
        QVERIFY(m_qcm->TitreQCM->font().bold());
        QCOMPARE(m_qcm->TitreQCM->palette().color(QPalette::WindowText), QColor(146, 0, 18));
        QVERIFY(m_qcm->CommentQCM->text().isEmpty());
        QCOMPARE(buttons(m_qcm), kBeforeLoad);
        // All four option boxes start unticked and measure 14 by 14 pixels.
        for (QCheckBox *box : {m_qcm->CheckFPassation, m_qcm->CheckIdent, m_qcm->CheckAge, m_qcm->CheckChrono}) {
            QVERIFY(!box->isChecked());
            QCOMPARE(box->size(), QSize(14, 14));
        }
        // Opening the window sets this flag on the main window, and closing it through Fermer
        // clears the flag.
        QVERIFY(winMain()->QCMIsopened);

        const struct {
            const char *name;
            const char *text;
        } captions[] = {
            {"StaticText1", "Gestion des QCM"},  {"StaticText2", "Feuille de passation"},
            {"StaticText3", "Identité"},         {"StaticText4", "Chrono"},
            {"StaticText5", "Age"},              {"ButCreer", "Créer"},
            {"ButCharger", "Charger"},           {"ButEditer", "Editer"},
            {"ButLancer", "Lancer"},             {"ButExport", "Exporter"},
            {"BotQuit", "Fermer"},               {"GroupBox1", "QCM Actif"},
            {"GroupBox2", "Scripts"},            {"GroupBox3", "Passation"},
        };
        for (const auto &c : captions) {
            // Each widget is found by its object name. Any type other than label, push button or
            // group box leaves text empty and fails the comparison.
            QWidget *w = m_qcm->findChild<QWidget *>(QLatin1String(c.name));
            QVERIFY2(w, c.name);
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            else if (auto *b = qobject_cast<QPushButton *>(w))
                text = b->text();
            else if (auto *g = qobject_cast<QGroupBox *>(w))
                text = g->title();
            QCOMPARE(text, QString::fromUtf8(c.text));
        }
        // Each option's label stands 26 pixels right of its box.
        QCOMPARE(m_qcm->StaticText3->x() - m_qcm->CheckIdent->x(), 26);
        QCOMPARE(m_qcm->StaticText5->x() - m_qcm->CheckAge->x(), 26);
    }

    void closingForgetsEverythingAndReopeningStartsAfresh()
    {
        // The test loads a script and ticks an option first, so the reopened window can show that
        // both were discarded.
        load(ScriptFixture::small().bytes());
        m_qcm->CheckIdent->setChecked(true);
        QTest::mouseClick(m_qcm->BotQuit, Qt::LeftButton);
        QVERIFY(m_qcm->isClosed());
        QVERIFY(!winMain()->QCMIsopened);
        GuiTest::settle();

        // With the old window closed, this call yields a window whose buttons, options, title and
        // data are back to their first state.
        WinChargeQCM *again = sharedInstance<WinChargeQCM>();
        QVERIFY(winMain()->QCMIsopened);
        QCOMPARE(buttons(again), kBeforeLoad);
        QVERIFY(!again->CheckIdent->isChecked());
        QCOMPARE(again->TitreQCM->text(), QStringLiteral("Aucun script chargé"));
        QCOMPARE(again->qcm().NbQ, 0);
        QVERIFY(again->qcm().TextQCM.at(0).isEmpty());
        // Reaching it again while it is open changes nothing.
        again->CheckAge->setChecked(true);
        QCOMPARE(sharedInstance<WinChargeQCM>(), again);
        QVERIFY(again->CheckAge->isChecked());
    }

    void aClickOnALabelTicksNothing()
    {
        for (QLabel *label : {m_qcm->StaticText2, m_qcm->StaticText3, m_qcm->StaticText4, m_qcm->StaticText5})
            QTest::mouseClick(label, Qt::LeftButton);
        for (QCheckBox *box : {m_qcm->CheckFPassation, m_qcm->CheckIdent, m_qcm->CheckAge, m_qcm->CheckChrono})
            QVERIFY(!box->isChecked());
        // A click at (7, 7), the middle of the 14-pixel box, does tick it. This shows the clicks
        // above reached the labels and not a box hidden under them.
        QTest::mouseClick(m_qcm->CheckIdent, Qt::LeftButton, {}, QPoint(7, 7));
        QVERIFY(m_qcm->CheckIdent->isChecked());
    }

    void acceptedScriptBecomesTheCurrentQcm()
    {
        // Both are set before the load so the checks below can show that the load clears Bad and
        // puts IndexEdition back to 0.
        m_qcm->qcm().Bad = true;
        m_qcm->qcm().IndexEdition = 5;
        // The script is written with CRLF line ends, and the reader accepts it the same way.
        load(ScriptFixture::small().bytes(QStringLiteral("\r\n")));
        // The open dialog was requested with the single filter "text".
        QCOMPARE(m_fx->dialogs.openFilters, QStringList{QStringLiteral("text")});
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        QCOMPARE(m_qcm->TitreQCM->text(), QStringLiteral("Couleurs"));
        QCOMPARE(m_qcm->CommentQCM->text(), QStringLiteral("Test de CE1"));
        QCOMPARE(buttons(m_qcm), kLoaded);
        const QcmData &q = m_qcm->qcm();
        // With this script's four choices, 10 is item 2's question slot, matching the layout
        // traced in the values tests.
        QCOMPARE(q.TextQCM.at(10), QStringLiteral("La neige est ?"));
        QCOMPARE(q.RepNote.at(5), QStringLiteral("4"));
        QVERIFY(!q.Bad);
        QCOMPARE(q.IndexEdition, 0);
        // No sheet without the option: no editor.
        QVERIFY(!existingInstance<WinText>());
    }

    void refusedScriptShowsWhyAndKeepsTheWindowAsItWas()
    {
        // Two loads with different titles separate what the window shows from the data that the
        // second, refused load leaves behind.
        ScriptFixture first = ScriptFixture::small();
        first.titre = QStringLiteral("Premier");
        load(first.bytes());
        ScriptFixture bad = ScriptFixture::small();
        bad.titre = QStringLiteral("Second");
        // A value of 7 notes is above the 6 allowed, so the reader stops in the #global section.
        bad.nbN = QStringLiteral("7");
        load(bad.bytes());

        QCOMPARE(m_fx->dialogs.messages.size(), 1);
        const MessageSpec &m = m_fx->dialogs.messages.first();
        QCOMPARE(m.text, QStringLiteral("Erreur dans le script section : #global : Nombre de notes invalide\n Ligne lue : 7"));
        QCOMPARE(m.title, QStringLiteral("Erreur fichier script"));
        QCOMPARE(m.icon, MsgIcon::Default);
        // Title and buttons as the first load left them; the values read
        // before the refusal are in the current QCM.
        QCOMPARE(m_qcm->TitreQCM->text(), QStringLiteral("Premier"));
        QCOMPARE(buttons(m_qcm), kLoaded);
        QCOMPARE(m_qcm->qcm().titre, QStringLiteral("Second"));
        QCOMPARE(m_qcm->qcm().NbN, 7);
    }

    void refusedFirstScriptLeavesLancerDisabled()
    {
        // 101 items with 6 choices and 6 notes is one more than the 100 that capacity allows.
        ScriptFixture bad = ScriptFixture::generated(101, 6, 6);
        load(bad.bytes());
        QCOMPARE(m_fx->dialogs.messages.size(), 1);
        QCOMPARE(m_fx->dialogs.messages.first().text,
                 QStringLiteral("Erreur dans le script section : #global : Nombre de questions trop grand (100 au plus)\n"
                                " Ligne lue : 101"));
        // A refusal before any accepted load keeps the buttons at kBeforeLoad, so Lancer cannot
        // run.
        QCOMPARE(buttons(m_qcm), kBeforeLoad);
        QCOMPARE(m_qcm->TitreQCM->text(), QStringLiteral("Aucun script chargé"));
    }

    void cancelledOrUnreadableChangesNothing()
    {
        load(ScriptFixture::small().bytes());
        // The data is copied here so it can be compared whole, through QcmData's ==, after each
        // failed attempt.
        const QcmData before = m_qcm->qcm();

        // No file is queued in dialogs.openFiles, so the open dialog returns nothing.
        QTest::mouseClick(m_qcm->ButCharger, Qt::LeftButton); // dialog cancelled
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        QVERIFY(m_qcm->qcm() == before);

        // The queued path names a file that is absent from the fixture's directory, so the read
        // fails and the data stays unchanged.
        m_fx->dialogs.openFiles.enqueue(m_fx->dir.filePath(QStringLiteral("parti.txt")));
        QTest::mouseClick(m_qcm->ButCharger, Qt::LeftButton);
        QCOMPARE(m_fx->dialogs.messages.size(), 1);
        QCOMPARE(m_fx->dialogs.messages.first().text,
                 QStringLiteral("Impossible de lire le fichier parti.txt : le fichier n'existe pas."));
        QCOMPARE(m_fx->dialogs.messages.first().title, QStringLiteral("Erreur fichier script"));
        QVERIFY(m_qcm->qcm() == before);
        QCOMPARE(buttons(m_qcm), kLoaded);
    }

    // These rows feed sheet. The refused row is a script whose nbQ is 0, which the reader rejects
    // even though zero items is complete for isComplete.
    void sheet_data()
    {
        QTest::addColumn<QByteArray>("script"); // empty: the dialog is cancelled
        QTest::addColumn<bool>("sheetShown");
        QTest::newRow("accepted") << ScriptFixture::small().bytes() << true;
        ScriptFixture bad = ScriptFixture::small();
        bad.nbQ = QStringLiteral("0");
        QTest::newRow("refused") << bad.bytes() << false;
        QTest::newRow("cancelled") << QByteArray() << false;
    }

    // The QCM window closed while the editor asks about its text: "Charger"
    // stops there, with no open dialog and nothing read.
    void closedDuringTheEditorsQuestionLoadsNothing()
    {
        m_qcm->CheckFPassation->setChecked(true);
        openEditorWithChanges();
        // The handler clears itself before closing the window, so only this first question is
        // answered by a close.
        m_fx->dialogs.onQuestion = [this](const QuestionSpec &) {
            m_fx->dialogs.onQuestion = nullptr;
            m_qcm->close();
        };
        // The window closes inside the editor's question. Charger therefore stops there: no filter
        // was ever requested and no window instance remains.
        QTest::mouseClick(m_qcm->ButCharger, Qt::LeftButton);
        QCOMPARE(m_fx->dialogs.questions.size(), 1);
        QVERIFY(m_fx->dialogs.openFilters.isEmpty());
        QVERIFY(!existingInstance<WinChargeQCM>());
        // The window no longer exists, so the pointer is dropped before cleanup runs.
        m_qcm = nullptr;
    }

    // Runs once for each row of sheet_data, with the sheet and identity options ticked and a
    // changed editor open.
    void sheet()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, sheetShown);
        m_qcm->CheckFPassation->setChecked(true);
        m_qcm->CheckIdent->setChecked(true);
        // A QPointer becomes null if the editor is deleted, so the check below holds whether the
        // old editor was only closed or destroyed.
        const QPointer<WinText> old = openEditorWithChanges();
        // An empty script means nothing is queued, so clicking Charger gets a cancelled dialog.
        if (script.isEmpty())
            QTest::mouseClick(m_qcm->ButCharger, Qt::LeftButton);
        else
            load(script);

        // The open editor went first, through its question (no "Annuler"
        // while the QCM window is open), whatever came next.
        QCOMPARE(m_fx->dialogs.questions.size(), 1);
        // In every row, the changed editor is asked about first and is offered no cancel choice.
        QVERIFY(!m_fx->dialogs.questions.first().showCancel);
        QVERIFY(!old || old->isClosed());
        WinText *editor = existingInstance<WinText>();
        QCOMPARE(editor != nullptr, sheetShown);
        // The toolbar's printer button is enabled exactly when a sheet editor is open.
        ToolbarMain *t = winMain()->ToolbarMain1;
        QCOMPARE(t->ToolPrinter->isEnabled(), sheetShown);
        if (!sheetShown)
            return;
        QVERIFY(editor->isVisible());
        // The sheet opens as a new, unchanged plain-text editor with no document name, titled
        // after the script.
        QCOMPARE(editor->windowTitle(), QStringLiteral("Passation Couleurs"));
        QVERIFY(!editor->TextHasChanged);
        QVERIFY(!editor->IsRtf);
        QVERIFY(editor->Document.isEmpty());
        QVERIFY(t->ToolOpen->isEnabled() && t->ToolSave->isEnabled());
        const QString text = editor->TextField->toPlainText();
        // The sheet begins with the title, the comment and blank identity fields. It then lists
        // each question with its choices as "- n text" and ends with blank result lines.
        QVERIFY(text.startsWith(QStringLiteral("Couleurs\n\nTest de CE1\n\nNom : \nPrénom : \nNaissance : \nDate : \n\n")));
        QVERIFY(text.contains(QStringLiteral("La neige est ?\n- 1 blanche\n- 2 froide\n- 3 chaude\n- 4 bleue\n\n")));
        QVERIFY(text.endsWith(QStringLiteral("Résulats :  \nTotal = \nBonus = \n")));
        // Closing the unchanged sheet asks nothing.
        editor->close();
        QCOMPARE(m_fx->dialogs.questions.size(), 1);
    }

    void withoutTheSheetOptionTheEditorStays()
    {
        // Without CheckFPassation, a load must leave the open editor alone, even though its text
        // is unsaved.
        WinText *editor = openEditorWithChanges();
        load(ScriptFixture::small().bytes());
        QVERIFY(!editor->isClosed());
        QCOMPARE(editor->TextField->toPlainText(), QStringLiteral("notes de séance"));
        QVERIFY(m_fx->dialogs.questions.isEmpty());
    }

    void creerAndEditerSetTheWizardState()
    {
        load(ScriptFixture::small().bytes());
        // The copy shows that Créer keeps the loaded items while it clears the wizard's edit
        // state.
        const QcmData loaded = m_qcm->qcm();
        // Non-zero values are set first so the resets below can be seen.
        m_qcm->qcm().EditionScript = true;
        m_qcm->qcm().IndexEdition = 10;
        m_qcm->qcm().IndexEditNotes = 4;
        QTest::mouseClick(m_qcm->ButCreer, Qt::LeftButton);
        QVERIFY(!m_qcm->qcm().EditionScript);
        QCOMPARE(m_qcm->qcm().IndexEdition, 0);
        QCOMPARE(m_qcm->qcm().IndexEditNotes, 0);
        QVERIFY(m_qcm->qcm().TextQCM == loaded.TextQCM);
        // The wizard opened by the click gets an empty action. Afterwards the QCM window's buttons
        // still match the loaded state.
        GuiTest::drive<WinCreer>([](WinCreer *) {});
        QCOMPARE(buttons(m_qcm), kLoaded);

        // Editer, unlike Créer, sets EditionScript, and it also starts IndexEdition from 0.
        QTest::mouseClick(m_qcm->ButEditer, Qt::LeftButton);
        QVERIFY(m_qcm->qcm().EditionScript);
        QCOMPARE(m_qcm->qcm().IndexEdition, 0);
        GuiTest::drive<WinCreer>([](WinCreer *) {});
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test, with init and cleanup
// around it. The moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestQcmWindow)
#include "test_qcm_window.moc"
