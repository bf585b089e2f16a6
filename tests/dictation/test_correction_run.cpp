// "Lancer" in the dictation window: the report handed to the editor, styled,
// and what happens to the editor and the dictation data around it.
#include "CorrectionFixture.h"

#include "app/SharedInstance.h"
#include "app/ToolbarMain.h"
#include "app/WinMain.h"
#include "dictation/Correction.h"
#include "dictation/WinZERI.h"
#include "editor/WinText.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

using namespace CorrectionFixture;

namespace {

// Right CE2 texts with three errors: "sabyne", "jouer" and "tricolors".
DictationData ce2Pupil()
{
    DictationData d = rightTexts("CE2");
    d.BufPart2 = q("sabyne a vu un *chat noir elle a jouer avec lui");
    d.BufPart5.replace(q("tricolores"), q("tricolors"));
    return d;
}

// charFormat reads the character before the cursor's position. The one-character selection from
// pos to pos+1 therefore reads the character at pos. The result is the first font family and the
// point size, followed by " b" if bold and " u" if underlined.
QString lookAt(QTextEdit *field, int pos)
{
    QTextCursor c(field->document());
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    const QTextCharFormat f = c.charFormat();
    QString out = f.fontFamilies().toStringList().value(0) + u' ' + QString::number(f.fontPointSize());
    if (f.fontWeight() >= QFont::Bold)
        out += QStringLiteral(" b");
    if (f.fontUnderline())
        out += QStringLiteral(" u");
    return out;
}

// True only when Open, Save and Printer are all enabled in the main toolbar.
bool documentItemsEnabled()
{
    ToolbarMain *t = winMain()->ToolbarMain1;
    return t->ToolOpen->isEnabled() && t->ToolSave->isEnabled() && t->ToolPrinter->isEnabled();
}

} // namespace

// Each test starts a fresh GuiFixture, installs the test list as the main window's phonetic list,
// and places ce2Pupil in the shared dictation window.
class TestCorrectionRun : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;
    QPointer<WinZERI> m_zeri;

    // A click on a disabled button does nothing, so the button is checked first. Without that
    // check, a later comparison would fail for an unclear reason.
    void lancer()
    {
        QVERIFY(m_zeri->ButLancer->isEnabled());
        QTest::mouseClick(m_zeri->ButLancer, Qt::LeftButton);
    }

private slots:
    void init()
    {
        m_fx = std::make_unique<GuiFixture>();
        m_fx->startMainWindow();
        winMain()->ListePhon = testList();
        m_zeri = sharedInstance<WinZERI>();
        m_zeri->Data = ce2Pupil();
        // The data is set directly rather than loaded, so the button is enabled by hand.
        m_zeri->ButLancer->setEnabled(true);
    }

    void cleanup()
    {
        m_fx.reset();
    }

    void reportShownStyledInTheEditor()
    {
        // The run's output is checked against a direct correctDictation call on the same data and
        // list.
        const CorrectionResult expected = correctDictation(ce2Pupil(), testList());
        lancer();
        WinText *editor = existingInstance<WinText>();
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowTitle(), q("Correction dictée Léa Durand"));
        QCOMPARE(editor->TextField->toPlainText(), expected.report);
        QVERIFY(editor->Document.isEmpty());
        QVERIFY(editor->TextHasChanged);
        QVERIFY(editor->IsRtf);
        QVERIFY(documentItemsEnabled());
        QCOMPARE(m_zeri->Data.TexteDictee, expected.report);
        QCOMPARE(m_zeri->Data.indexPH, expected.indexPH);
        // The styles are on the editor's own text.
        QCOMPARE(lookAt(editor->TextField, 0), q("Arial 16 b"));
        // Typing at the cursor, and the formatting bar, follow the title.
        QCOMPARE(editor->TextField->currentCharFormat().fontPointSize(), 16.0);
        QVERIFY(editor->BoldButton->isChecked());
        QCOMPARE(editor->TextField->document()->firstBlock().blockFormat().alignment()
                     & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        // In "sabyne a vu un *chat noir", offset 21 is the "n" of "noir" and offset 19 is the "t"
        // of "*chat". The first is bold and underlined; the starred word carries neither.
        const int noir = expected.texts[1].reportOffset + 21;
        QCOMPARE(lookAt(editor->TextField, noir), q("Arial 14 b u"));
        QCOMPARE(lookAt(editor->TextField, noir - 2), q("Arial 14")); // the starred "chat"
        // The record, the class and the texts are only read.
        DictationData after = m_zeri->Data;
        after.TexteDictee.clear();
        after.indexPH = 0;
        QCOMPARE(after, ce2Pupil());
    }

    // An unsaved text in the shared editor prompts a single question, which offers no cancel. The
    // report then opens in a different editor.
    void unsavedEditorTextIsAskedAboutWithoutCancel()
    {
        winMain()->ToolbarMain1->setDocumentItemsEnabled(true, true, true);
        WinText *notes = sharedInstance<WinText>();
        notes->TextField->setPlainText(q("Notes de séance"));
        QVERIFY(notes->TextHasChanged);
        lancer();
        QCOMPARE(m_fx->dialogs.questions.size(), 1);
        QVERIFY(!m_fx->dialogs.questions.first().showCancel);
        WinText *editor = existingInstance<WinText>();
        QVERIFY(editor && editor != notes);
        QVERIFY(editor->TextField->toPlainText().startsWith(q("Corrigé de la dictée RIDIZOV R")));
    }

    void secondLancerClosesTheFirstReportAndRebuilds()
    {
        lancer();
        const QPointer<WinText> first = existingInstance<WinText>();
        QVERIFY(first);
        m_zeri->Data.BufPart3 = q("x x x x x x x x x x x x x x");
        lancer();
        // The first report had unsaved changes: its question, no cancel.
        QCOMPARE(m_fx->dialogs.questions.size(), 1);
        QVERIFY(!m_fx->dialogs.questions.first().showCancel);
        QVERIFY(!first || first->isClosed());
        // Lets the pending events run before looking up the editor that replaced the first.
        GuiTest::settle();
        WinText *second = existingInstance<WinText>();
        QVERIFY(second && second != first);
        QVERIFY(second->isVisible());
        const CorrectionResult expected = correctDictation(m_zeri->Data, testList());
        QCOMPARE(second->TextField->toPlainText(), expected.report);
        QCOMPARE(m_zeri->Data.TexteDictee, expected.report);
        // The first run, resumed by its editor's close, touched nothing.
        GuiTest::settle();
        QCOMPARE(existingInstance<WinText>(), second);
        QCOMPARE(m_zeri->Data.TexteDictee, expected.report);
    }

    void dictationWindowClosedWhileTheReportWaits()
    {
        lancer();
        const QPointer<WinText> editor = existingInstance<WinText>();
        QVERIFY(editor);
        m_zeri->close();
        // QTRY_VERIFY waits until the window is deleted, which clears the QPointer.
        QTRY_VERIFY(!m_zeri);
        // Now without the dictation window, the question offers a cancel.
        m_fx->dialogs.answers.enqueue(Answer::Alternate);
        editor->close();
        GuiTest::settle();
        QTRY_VERIFY(!existingInstance<WinText>());
        QVERIFY(!winMain()->HasEdit);
    }

    // In the list, "12345678" fills 0–7 and "ti/" ends at 27, so its length is 28. Looking up "ti"
    // from index 9 returns its spellings with the slash turned into a space, and moves indexPH to
    // 28, past that slash. A later lookup of "co" scans only forward from 28, finds nothing and
    // leaves indexPH unchanged. EstPresent ignores case but needs the word followed by a space.
    void thinLookupsOnTheWindowData()
    {
        m_zeri->Data.indexPH = 9;
        const QString list = q("12345678@co\r\nco cau/@ti\r\nti/");
        QCOMPARE(m_zeri->TraiteListePH(list, q("ti")), q("ti "));
        QCOMPARE(m_zeri->Data.indexPH, 28);
        QCOMPARE(m_zeri->TraiteListePH(list, q("co")), QString());
        QCOMPARE(m_zeri->Data.indexPH, 28);
        QVERIFY(m_zeri->EstPresent(q("CAU"), q("co cau ")));
        QVERIFY(!m_zeri->EstPresent(q("cau"), q("co cau")));
        QCOMPARE(m_zeri->TraiterResultat(50, 40, q("CE2")),
                 q("CE2 : Hors échantillon, note trop faible (Q3 = 46). CE1 : Zone mediane Janvier. "));
    }
};

QTEST_MAIN(TestCorrectionRun)
#include "test_correction_run.moc"
