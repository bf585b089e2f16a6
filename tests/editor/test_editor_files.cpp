// Opening and saving the editor's document, from the editor and from the
// main window, with the dialogs answered by the test.
#include "app/SharedInstance.h"
#include "app/ToolbarMain.h"
#include "app/WinMain.h"
#include "editor/WinText.h"
#include "support/GuiFixture.h"
#include "support/FileFaults.h"
#include "support/GuiTestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {

// Where the open starts from.
enum class From { EditorMenu, MainMenu, MainToolbar };

// An RTF file whose first paragraph is the script header: from the main window it must show as its
// raw source, from the editor's own menu as styled text.
const QByteArray kScriptRtf =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 #Vernalix script file\\par Titre\\par}";

} // namespace

// These declarations let QTest data columns hold Answer and From values so that QFETCH can read
// them back.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(From)

class TestEditorFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;

    QString path(const QString &name) { return m_fx->dir.filePath(name); }
    // The editor is looked up on each call rather than stored, and a test that closes it checks
    // its absence through existingInstance.
    WinText *editor() { return sharedInstance<WinText>(); }

    // Starts an open from one of three places; each path must reach the same question and dialogs
    // the fixture answers.
    void openFrom(From from)
    {
        switch (from) {
        case From::EditorMenu:
            QVERIFY(GuiTest::triggerMenu(editor(), QStringLiteral("FileOpen")));
            break;
        case From::MainMenu:
            QVERIFY(GuiTest::triggerMenu(winMain(), QStringLiteral("FileOpen")));
            break;
        case From::MainToolbar:
            // An action that is disabled ignores trigger(), so the button is enabled first.
            winMain()->ToolbarMain1->ToolOpen->setEnabled(true);
            winMain()->ToolbarMain1->ToolOpen->trigger();
            break;
        }
    }

private slots:
    void init()
    {
        // Each test gets a new fixture and main window, then two sample files: an RTF letter with
        // an accent and a bold word, and a Windows-1252 text with a CRLF line end.
        m_fx = std::make_unique<GuiFixture>();
        m_fx->startMainWindow();
        GuiTest::writeFile(path("lettre.rtf"),
                           "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Ch\\'e8re \\b famille\\b0\\par}");
        GuiTest::writeFile(path("notes.txt"), "premi\xe8re ligne\r\nseconde");
    }

    void cleanup()
    {
        // Resetting the fixture tears down its windows and its directory before the next test.
        m_fx.reset();
    }

    // ---------------------------------------------------------------- open

    void open_data()
    {
        // changed sets TextHasChanged before the open; answers and saveFiles are queued for the
        // question and the save dialog, where an empty save name cancels that dialog.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("saveFiles");
        QTest::addColumn<QString>("picked"); // "" cancels the open dialog
        // opened tells whether the picked file replaced the text, offeredOpen whether the open
        // dialog was shown at all.
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("offeredOpen");

        QTest::newRow("no changes: straight to the dialog, RTF")
            << false << QList<Answer>{} << QStringList{} << "lettre.rtf" << true << true;
        QTest::newRow("no changes: plain text") << false << QList<Answer>{} << QStringList{} << "notes.txt" << true << true;
        QTest::newRow("question cancelled: nothing happens")
            << true << QList<Answer>{Answer::Cancel} << QStringList{} << "notes.txt" << false << false;
        QTest::newRow("Continuer opens over the changes")
            << true << QList<Answer>{Answer::Alternate} << QStringList{} << "notes.txt" << true << true;
        QTest::newRow("Sauvegarder saves, then opens")
            << true << QList<Answer>{Answer::Action} << QStringList{"sauve.txt"} << "notes.txt" << true << true;
        // The save dialog is cancelled, so nothing is written and the open stops before its own
        // dialog.
        QTest::newRow("a save that did not happen stops the open")
            << true << QList<Answer>{Answer::Action} << QStringList{""} << "notes.txt" << false << false;
        // After Continuer the open dialog is shown but cancelled, so the draft stays.
        QTest::newRow("open dialog cancelled") << true << QList<Answer>{Answer::Alternate} << QStringList{} << ""
                                               << false << true;
        // The dialog picks a file that does not exist: the read fails and a single error message
        // is shown.
        QTest::newRow("a file that cannot be read changes nothing")
            << false << QList<Answer>{} << QStringList{} << "absent.rtf" << false << true;
    }

    // The editor closed while it asks about its text before an open: no
    // open dialog follows, whatever the answer.
    void anEditorClosedDuringItsOpenQuestionOpensNothing()
    {
        // Closing the editor from inside its open question must stop the open: no open dialog may
        // follow the question.
        WinText *e = editor();
        e->TextField->setPlainText(QStringLiteral("brouillon"));
        e->TextHasChanged = true;
        // The handler clears itself first, so the question the close asks is answered by the
        // fixture's default rather than this handler again.
        m_fx->dialogs.onQuestion = [this, e](const QuestionSpec &) {
            m_fx->dialogs.onQuestion = nullptr;
            e->close(); // its own question answers "Continuer"
        };
        openFrom(From::MainToolbar);
        // Two questions: the one before the open and the one asked by the close.
        QCOMPARE(m_fx->dialogs.questions.size(), 2);
        QVERIFY(m_fx->dialogs.openFilters.isEmpty());
        QVERIFY(!existingInstance<WinText>());
    }

    void open()
    {
        QFETCH(bool, changed);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, saveFiles);
        QFETCH(QString, picked);
        QFETCH(bool, opened);
        QFETCH(bool, offeredOpen);

        WinText *e = editor();
        e->TextField->setPlainText(QStringLiteral("brouillon"));
        e->TextHasChanged = changed;
        // Answers and file names are queued in the order the dialogs will consume them.
        for (Answer a : answers)
            m_fx->dialogs.answers.enqueue(a);
        for (const QString &f : saveFiles)
            m_fx->dialogs.saveFiles.enqueue(f.isEmpty() ? QString() : path(f));
        if (!picked.isEmpty())
            m_fx->dialogs.openFiles.enqueue(path(picked));

        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileOpen")));

        // The question is asked only when the text has unsaved changes.
        QCOMPARE(m_fx->dialogs.questions.size(), changed ? 1 : 0);
        if (changed) {
            const QuestionSpec &q = m_fx->dialogs.questions.first();
            QCOMPARE(q.title, QString());
            QCOMPARE(q.icon, MsgIcon::Caution);
            QCOMPARE(q.message, QStringLiteral("Voulez-vous sauvegarder les changements dans l'ancien document "
                                               "avant d'en charger un nouveau ?"));
            QCOMPARE(q.explanation, QStringLiteral("Si vous continuez ces changements seront perdus."));
            QCOMPARE(q.actionButton, QStringLiteral("Sauvegarder"));
            QCOMPARE(q.alternateButton, QStringLiteral("Continuer"));
            QVERIFY(q.showCancel);
        }
        // openFilters records each open dialog's filter list; with a plain document the text
        // filter comes first.
        QCOMPARE(m_fx->dialogs.openFilters, offeredOpen ? QStringList{"text;rtf"} : QStringList{});
        // A save before the open must hold exactly the draft's bytes.
        if (!saveFiles.isEmpty() && !saveFiles.first().isEmpty())
            QCOMPARE(GuiTest::readFile(path(saveFiles.first())), QByteArray("brouillon"));

        // A completed open gives the file's name as title, its absolute path as Document, a clean
        // state and the cursor at the start with no selection; otherwise the draft, title and
        // state stay.
        if (opened) {
            const bool rtf = picked.endsWith(QLatin1String(".rtf"));
            QCOMPARE(e->TextField->toPlainText(),
                     rtf ? QStringLiteral("Chère famille") : QStringLiteral("première ligne\nseconde"));
            QCOMPARE(e->IsRtf, rtf);
            QCOMPARE(e->windowTitle(), picked);
            QCOMPARE(e->Document, QFileInfo(path(picked)).absoluteFilePath());
            QVERIFY(!e->TextHasChanged);
            QCOMPARE(e->TextField->textCursor().position(), 0);
            QVERIFY(!e->TextField->textCursor().hasSelection());
        } else {
            QCOMPARE(e->TextField->toPlainText(), QStringLiteral("brouillon"));
            QCOMPARE(e->TextHasChanged, changed);
            QCOMPARE(e->windowTitle(), QStringLiteral("Nouveau"));
            QVERIFY(e->Document.isEmpty());
        }
        // Only the missing file produces a message, with the stop icon.
        const bool unreadable = picked == QLatin1String("absent.rtf");
        QCOMPARE(m_fx->dialogs.messages.size(), unreadable ? 1 : 0);
        if (unreadable) {
            QVERIFY(m_fx->dialogs.messages.first().text.startsWith(
                QStringLiteral("Impossible de lire le fichier absent.rtf")));
            QCOMPARE(m_fx->dialogs.messages.first().icon, MsgIcon::Stop);
        }
    }

    void openOffersTheCurrentKindFirst()
    {
        WinText *e = editor();
        e->IsRtf = true;
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileOpen")));
        // With an RTF document the RTF filter is offered first.
        QCOMPARE(m_fx->dialogs.openFilters, QStringList{"rtf;text"});
    }

    // A file named .rtf is RTF only when it begins like one; otherwise it is
    // the plain text it holds, and a save keeps it plain.
    void anRtfNameOverOtherBytesOpensAsPlainText_data()
    {
        // shown is the text the field must display, rtf whether the editor must treat the file as
        // RTF afterwards.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("rtf");
        QTest::newRow("text in UTF-8") << QByteArray("Compte rendu\nd\xc3\xa9j\xc3\xa0 vu")
                                       << QStringLiteral("Compte rendu\ndéjà vu") << false;
        // Bytes that are not RTF are shown through the plain-text decoding, line ends included.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n") << QStringLiteral("\u2030PNG\n\x1a\n")
                                   << false;
        // Blank lines ahead of the RTF header do not stop the file from being read as RTF.
        QTest::newRow("RTF after blank lines") << QByteArray("\r\n\r\n{\\rtf1 Bonjour\\par}")
                                               << QStringLiteral("Bonjour") << true;
    }

    void anRtfNameOverOtherBytesOpensAsPlainText()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, shown);
        QFETCH(bool, rtf);
        GuiTest::writeFile(path("faux.rtf"), content);
        WinText *e = editor();
        // IsRtf starts true, so only the file's contents can make it false.
        e->IsRtf = true;
        m_fx->dialogs.openFiles.enqueue(path("faux.rtf"));
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileOpen")));
        QCOMPARE(e->TextField->toPlainText(), shown);
        QCOMPARE(e->IsRtf, rtf);
        QCOMPARE(e->windowTitle(), QStringLiteral("faux.rtf"));

        // One keystroke marks the text changed, so FileSave writes the file instead of doing
        // nothing.
        QTest::keyClicks(e->TextField, "x");
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileSave")));
        QCOMPARE(GuiTest::readFile(path("faux.rtf")).startsWith("{\\rtf1"), rtf);
    }

    // Qt 6.4 lays out a document without pages as one page 8,388,607 pixels
    // tall and loops forever on a line that crosses its bottom: a document
    // taller than that must still lay out to its end, after a resize too.
    void aDocumentTallerThanQtsSinglePageLaysOutToItsEnd()
    {
        // \fs2000 asks for 1000-point text, so 7000 one-letter paragraphs make the document far
        // taller than the single page the existing comment describes.
        QByteArray rtf = "{\\rtf1\\ansi\\fs2000 ";
        for (int i = 0; i < 7000; ++i)
            rtf += "A\\par\r\n";
        GuiTest::writeFile(path("haut.rtf"), rtf + "}");
        WinText *e = editor();
        // The window is shown and exposed so that the field really lays out its document.
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        m_fx->dialogs.openFiles.enqueue(path("haut.rtf"));
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileOpen")));
        QCOMPARE(e->TextField->document()->blockCount(), 7000);
        // Two widths force a second layout at a new wrap width; both must reach the document's
        // end.
        for (const int width : {516, 611}) {
            e->resize(width, 349);
            QCoreApplication::processEvents();
            const QSizeF laidOut = e->TextField->document()->documentLayout()->documentSize();
            QVERIFY2(laidOut.height() > 8388607.0, qPrintable(QString::number(laidOut.height())));
        }
    }

    // Opened, the text shows its own look at the insertion point, not the
    // look of the text it replaced.
    void theBarShowsTheOpenedTextsLook()
    {
        // \fs28 makes the first word 14 points and bold; \fs20 switches to 10 points only after
        // it.
        GuiTest::writeFile(path("titre.rtf"),
                           "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Serif;}}\\f0\\fs28\\b Titre\\b0\\fs20  suite\\par}");
        WinText *e = editor();
        QTextCharFormat small;
        small.setFontPointSize(9);
        // Before the open the field types at 9 points, so a format kept from the draft would show
        // 9 rather than 14.
        e->TextField->setCurrentCharFormat(small);
        QTest::keyClicks(e->TextField, "brouillon");
        m_fx->dialogs.openFiles.enqueue(path("titre.rtf"));
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileOpen")));
        QCOMPARE(e->TextField->textCursor().position(), 0);
        // Position 0 is inside the first word, so the field's format and the size, bold and font
        // controls must all show its look.
        QCOMPARE(e->TextField->currentCharFormat().fontPointSize(), 14.0);
        QCOMPARE(e->SizeMenu->text(), QStringLiteral("14"));
        QVERIFY(e->BoldButton->isChecked());
        QCOMPARE(e->FontMenu->text(), QStringLiteral("DejaVu Serif"));
    }

    // The text is built apart and handed to the field whole: a cancelled
    // build leaves the editor exactly as it was.
    void aCancelledOpenChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        // cancelAt is the progress step at which the fixture cancels; 0 cancels at the first step.
        QTest::addColumn<int>("cancelAt");
        QTest::newRow("RTF, at once") << "long.rtf" << 0;
        QTest::newRow("RTF, halfway") << "long.rtf" << 5;
        QTest::newRow("plain text, at once") << "long.txt" << 0;
        QTest::newRow("plain text, halfway") << "long.txt" << 5;
    }

    void aCancelledOpenChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(int, cancelAt);
        QByteArray rtf = "{\\rtf1\\ansi ";
        QByteArray text;
        // 60000 lines in both forms make the build long enough to report many progress steps.
        for (int i = 0; i < 60000; ++i) {
            rtf += "{\\b ligne} " + QByteArray::number(i) + "\\par\r\n";
            text += "ligne " + QByteArray::number(i) + "\r\n";
        }
        GuiTest::writeFile(path("long.rtf"), rtf + "}");
        GuiTest::writeFile(path("long.txt"), text);

        WinText *e = editor();
        e->Document = path("notes.txt");
        e->setWindowTitle(QStringLiteral("notes.txt"));
        e->TextField->setPlainText(QStringLiteral("brouillon"));
        QTextCharFormat red;
        red.setForeground(QColor(200, 0, 0));
        // The draft carries a red format and a file name, both of which a cancelled open must
        // leave alone.
        e->TextField->textCursor().mergeCharFormat(red);
        e->IsRtf = false;
        e->TextHasChanged = false;
        // The document object itself is kept, so the check proves the field never received a new
        // one, not just that the text matches.
        QTextDocument *before = e->TextField->document();
        m_fx->dialogs.cancelProgressAtStep = cancelAt;
        m_fx->dialogs.openFiles.enqueue(path(name));

        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileOpen")));

        QCOMPARE(m_fx->dialogs.progressLabels, QStringList{"Ouverture de " + name + "…"});
        // Steps are counted up to and including the one at which the cancel happened.
        QCOMPARE(m_fx->dialogs.progressSteps, cancelAt + 1);
        QCOMPARE(e->TextField->document(), before);
        QCOMPARE(e->TextField->toPlainText(), QStringLiteral("brouillon"));
        QCOMPARE(e->Document, path("notes.txt"));
        QCOMPARE(e->windowTitle(), QStringLiteral("notes.txt"));
        QVERIFY(!e->IsRtf);
        QVERIFY(!e->TextHasChanged);
        QVERIFY(m_fx->dialogs.messages.isEmpty());

        // Opened to the end, the same file shows whole.
        m_fx->dialogs.cancelProgressAtStep = -1;
        m_fx->dialogs.openFiles.enqueue(path(name));
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileOpen")));
        QVERIFY(e->TextField->toPlainText().contains(QStringLiteral("\nligne 59999")));
        QCOMPARE(e->Document, path(name));
        QVERIFY(m_fx->dialogs.progressSteps > cancelAt + 5);
    }

    // The open hands the text over without laying it out: the field lays
    // out what it shows, and the rest as the user scrolls.
    void aLargeDocumentIsNotLaidOutWhole()
    {
        QByteArray text;
        // 50000 lines ending in CRLF give 50001 blocks, the last one empty after the final line
        // end.
        for (int i = 0; i < 50000; ++i)
            text += "Ligne " + QByteArray::number(i) + " du compte rendu\r\n";
        GuiTest::writeFile(path("grand.txt"), text);
        WinText *e = editor();
        e->show();
        m_fx->dialogs.openFiles.enqueue(path("grand.txt"));
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileOpen")));
        QCOMPARE(e->TextField->document()->blockCount(), 50001);
        QCOMPARE(e->TextField->document()->lastBlock().previous().text(), QStringLiteral("Ligne 49999 du compte rendu"));
        // A line count of 0 means the block near the end has not been laid out yet.
        QCOMPARE(e->TextField->document()->lastBlock().previous().layout()->lineCount(), 0);
        QCOMPARE(e->TextField->textCursor().position(), 0);
    }

    // The main window's Open: the question's title, the first paragraph put
    // back to the left, and QCM scripts shown as the text they are on disk.
    void openFromTheMainWindow_data()
    {
        QTest::addColumn<From>("from");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // rtfAfter is the IsRtf value expected once the open is done.
        QTest::addColumn<bool>("rtfAfter");

        const QString script = QStringLiteral("#Vernalix script file\nTitre");
        QTest::newRow("script from the File menu") << From::MainMenu
            << QByteArray("#Vernalix script file\r\nTitre") << "script.txt" << script << false;
        QTest::newRow("header in capitals, longer first line") << From::MainToolbar
            << QByteArray("#VERNALIX SCRIPT FILE v2\r\nTitre") << "s.txt"
            << QStringLiteral("#VERNALIX SCRIPT FILE v2\nTitre") << false;
        // Opened from the main window, an RTF script shows its source bytes as plain text and is
        // no longer RTF.
        QTest::newRow("RTF script: its source as plain text") << From::MainMenu << kScriptRtf << "script.rtf"
            << QString::fromLatin1(kScriptRtf) << false;
        QTest::newRow("RTF script from the editor's own menu: styled text") << From::EditorMenu << kScriptRtf
            << "script.rtf" << script << true;
        // A header cut short is not a script, so the text shows as is.
        QTest::newRow("short text is no script") << From::MainMenu << QByteArray("#Vernalix") << "court.txt"
            << QStringLiteral("#Vernalix") << false;
        QTest::newRow("ordinary RTF from the main window") << From::MainToolbar
            << QByteArray("{\\rtf1 \\qc Bonjour\\par}") << "b.rtf" << QStringLiteral("Bonjour") << true;
    }

    void openFromTheMainWindow()
    {
        QFETCH(From, from);
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(bool, rtfAfter);

        GuiTest::writeFile(path(name), content);
        WinText *e = editor();
        // A centred first paragraph, with unsaved changes.
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        e->TextField->textCursor().mergeBlockFormat(centred);
        QTest::keyClicks(e->TextField, "brouillon");
        m_fx->dialogs.answers.enqueue(Answer::Alternate);
        m_fx->dialogs.openFiles.enqueue(path(name));

        openFrom(from);

        QCOMPARE(m_fx->dialogs.questions.size(), 1);
        // Only the question asked from the main toolbar carries a title.
        QCOMPARE(m_fx->dialogs.questions.first().title,
                 from == From::MainToolbar ? QStringLiteral("Vernalix : Editeur") : QString());
        QCOMPARE(e->TextField->toPlainText(), shown);
        QCOMPARE(e->IsRtf, rtfAfter);
        QCOMPARE(e->windowTitle(), name);
        QVERIFY(!e->TextHasChanged);
        // Plain text would keep the first paragraph's format: the main
        // window's Open puts it back to the left first.
        if (from != From::EditorMenu && !rtfAfter) {
            const Qt::Alignment first = e->TextField->document()->begin().blockFormat().alignment();
            QVERIFY(!(first & Qt::AlignHCenter));
        }
    }

    // ---------------------------------------------------------------- save

    void save_data()
    {
        // picked is the file the save dialog returns: "" cancels it and "-" means no dialog may
        // appear; written is the file expected to hold "Bilan".
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<bool>("rtf");
        QTest::addColumn<QString>("picked"); // "" cancels; "-" when no dialog is expected
        QTest::addColumn<QString>("written"); // the file holding the text afterwards, or ""
        QTest::addColumn<QString>("titleAfter");

        QTest::newRow("Save writes the file behind the text") << false << true << false << "-" << "doc.txt" << "doc.txt";
        QTest::newRow("Save of a new text asks, cancel writes nothing")
            << false << false << false << "" << "" << "Nouveau";
        QTest::newRow("Save of a new text into a picked file") << false << false << false << "neuf.txt" << "neuf.txt"
                                                               << "neuf.txt";
        QTest::newRow("Save As into a new file leaves the old one")
            << true << true << false << "copie.txt" << "copie.txt" << "copie.txt";
        QTest::newRow("Save As cancelled writes nothing") << true << true << false << "" << "" << "doc.txt";
        // The kind saved follows IsRtf, never the extension of the chosen name.
        QTest::newRow("RTF stays RTF under a .txt name") << false << false << true << "r.txt" << "r.txt" << "r.txt";
        QTest::newRow("plain stays plain under a .rtf name") << false << false << false << "p.rtf" << "p.rtf" << "p.rtf";
    }

    void save()
    {
        QFETCH(bool, saveAs);
        QFETCH(bool, hasFile);
        QFETCH(bool, rtf);
        QFETCH(QString, picked);
        QFETCH(QString, written);
        QFETCH(QString, titleAfter);

        // doc.txt starts with "ancien", so any case that must not write it can check it kept that
        // content.
        GuiTest::writeFile(path("doc.txt"), "ancien");
        WinText *e = editor();
        // Typing marks the text changed, so each save has something to write.
        QTest::keyClicks(e->TextField, "Bilan");
        e->IsRtf = rtf;
        if (hasFile) {
            e->Document = path("doc.txt");
            e->setWindowTitle(QStringLiteral("doc.txt"));
        }
        const QString titleBefore = e->windowTitle();
        // A save dialog result is queued only when a dialog is expected.
        if (picked != QLatin1String("-"))
            m_fx->dialogs.saveFiles.enqueue(picked.isEmpty() ? QString() : path(picked));

        QVERIFY(GuiTest::triggerMenu(e, saveAs ? QStringLiteral("FileSaveAs") : QStringLiteral("FileSave")));

        if (picked == QLatin1String("-")) {
            QVERIFY(m_fx->dialogs.saveNames.isEmpty());
        } else {
            // The dialog is offered the title the editor had before the save as its default name.
            QCOMPARE(m_fx->dialogs.saveNames, QStringList{titleBefore});
            QCOMPARE(m_fx->dialogs.saveFilters, QStringList{rtf ? "rtf;text" : "text;rtf"});
        }
        QCOMPARE(e->windowTitle(), titleAfter);
        // The text stays marked changed exactly when no file was written.
        QCOMPARE(e->TextHasChanged, written.isEmpty());
        if (!written.isEmpty()) {
            QCOMPARE(e->Document, QFileInfo(path(written)).absoluteFilePath());
            const QByteArray bytes = GuiTest::readFile(path(written));
            if (rtf) {
                QVERIFY(bytes.startsWith("{\\rtf1"));
                QVERIFY(bytes.contains("Bilan"));
            } else {
                // A plain save holds the typed characters and nothing more, with no line end
                // added.
                QCOMPARE(bytes, QByteArray("Bilan"));
            }
        }
        // Any case not aimed at doc.txt must leave its old content in place.
        if (written != QLatin1String("doc.txt"))
            QCOMPARE(GuiTest::readFile(path("doc.txt")), QByteArray("ancien"));
        QCOMPARE(m_fx->dialogs.messages.size(), 0);
    }

    // Windows-1252 cannot store every character: a plain text save names
    // those it would replace by "?" and asks first; RTF keeps them all.
    void aSaveAsksBeforeReplacingCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rtf");
        QTest::addColumn<bool>("saveAs");
        // The answer is stored as an int so that -1 can stand for "no question".
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<QByteArray>("written"); // empty: the file keeps "ancien"

        const int cancel = int(Answer::Cancel), anyway = int(Answer::Action);
        // Both names hold characters outside Windows-1252, so a plain save must ask before
        // writing.
        QTest::newRow("Annuler writes nothing") << "Łucja Nguyễn" << false << false << cancel << QByteArray();
        QTest::newRow("Annuler in Save As keeps the document") << "Łucja Nguyễn" << false << true << cancel
                                                               << QByteArray();
        QTest::newRow("Enregistrer quand même") << "Łucja Nguyễn" << false << false << anyway
                                                << QByteArray("?ucja Nguy?n");
        // Every character here exists in Windows-1252, so nothing is asked and the file holds one
        // byte per character.
        QTest::newRow("nothing to replace, nothing asked") << "Élève « à l'œil »" << false << false << -1
                                                           << QByteArray("\xc9l\xe8ve \xab \xe0 l'\x9cil \xbb");
        QTest::newRow("RTF keeps them without asking") << "Łucja" << true << false << -1 << QByteArray("\\u321");
    }

    void aSaveAsksBeforeReplacingCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, rtf);
        QFETCH(bool, saveAs);
        QFETCH(int, answer);
        QFETCH(QByteArray, written);

        GuiTest::writeFile(path("doc.txt"), "ancien");
        WinText *e = editor();
        e->TextField->setPlainText(text);
        e->IsRtf = rtf;
        e->Document = path("doc.txt");
        e->setWindowTitle(QStringLiteral("doc.txt"));
        if (saveAs)
            m_fx->dialogs.saveFiles.enqueue(path("autre.txt"));
        if (answer >= 0)
            m_fx->dialogs.answers.enqueue(Answer(answer));

        QVERIFY(GuiTest::triggerMenu(e, saveAs ? QStringLiteral("FileSaveAs") : QStringLiteral("FileSave")));

        QCOMPARE(m_fx->dialogs.questions.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0) {
            const QuestionSpec &q = m_fx->dialogs.questions.first();
            // The message lists the two characters it would replace, each once, after the
            // explanation.
            QCOMPARE(q.message, QStringLiteral("Ces caractères ne peuvent pas être enregistrés dans un fichier texte "
                                               "et seront remplacés par « ? » : Ł ễ"));
            QCOMPARE(q.title, QStringLiteral("Vernalix : Editeur"));
            QCOMPARE(q.icon, MsgIcon::Caution);
            QCOMPARE(q.actionButton, QStringLiteral("Enregistrer quand même"));
            // The question offers only the action button and Annuler, with no alternate button.
            QCOMPARE(q.alternateButton, QString());
            QVERIFY(q.showCancel);
            QCOMPARE(q.cancelButton, QStringLiteral("Annuler"));
        }
        const QByteArray onDisk = GuiTest::readFile(path("doc.txt"));
        if (written.isEmpty()) {
            QCOMPARE(onDisk, QByteArray("ancien"));
            // A cancelled Save As creates no new file and keeps doc.txt as the document and title.
            QVERIFY(!QFileInfo::exists(path("autre.txt")));
            QVERIFY(e->TextHasChanged);
            QCOMPARE(e->Document, path("doc.txt"));
            QCOMPARE(e->windowTitle(), QStringLiteral("doc.txt"));
        } else {
            // An RTF file only has to contain the escape; a plain file must equal the expected
            // bytes, with "?" where the characters were.
            QVERIFY2(rtf ? onDisk.contains(written) : onDisk == written, onDisk.constData());
            QVERIFY(!e->TextHasChanged);
        }
        QVERIFY(m_fx->dialogs.messages.isEmpty());
    }

    // Closing with the text unsaved: a save cancelled at the question is no
    // save, so the close question comes back rather than drop the text.
    void closingAfterACancelledSaveAsksAgain()
    {
        GuiTest::writeFile(path("doc.txt"), "ancien");
        WinText *e = editor();
        e->TextField->setPlainText(QStringLiteral("Łucja"));
        e->IsRtf = false;
        e->Document = path("doc.txt");
        // Three answers in order: Sauvegarder at the close question, Annuler at the replacement
        // question, then Annuler at the close question asked again.
        m_fx->dialogs.answers << Answer::Action << Answer::Cancel << Answer::Cancel;
        e->close();
        // The editor stays open because the last answer cancelled the close.
        QCOMPARE(existingInstance<WinText>(), e);
        QCOMPARE(m_fx->dialogs.questions.size(), 3);
        // The second question is the replacement warning and the third is the close question
        // again, so the cancelled save did not let the close go on.
        QCOMPARE(m_fx->dialogs.questions[1].actionButton, QStringLiteral("Enregistrer quand même"));
        QCOMPARE(m_fx->dialogs.questions[2].actionButton, QStringLiteral("Sauvegarder"));
        QCOMPARE(GuiTest::readFile(path("doc.txt")), QByteArray("ancien"));
        QVERIFY(e->TextHasChanged);
    }

    // A named pipe would hold the program until something writes into it.
    void aNamedPipeIsRefusedAtOnce()
    {
        const NamedPipe pipe(path("tube.txt"));
        QVERIFY(pipe.ok());
        // The same pipe is opened from both menus; the editor must refuse it each time without
        // blocking.
        for (const From from : {From::EditorMenu, From::MainMenu}) {
            WinText *e = editor();
            e->TextField->setPlainText(QStringLiteral("brouillon"));
            e->TextHasChanged = false;
            m_fx->dialogs.openFiles.enqueue(path("tube.txt"));
            openFrom(from);
            QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{QStringLiteral(
                         "Impossible de lire le fichier tube.txt : ce n'est pas un fichier ordinaire.")});
            QCOMPARE(e->TextField->toPlainText(), QStringLiteral("brouillon"));
            QVERIFY(e->Document.isEmpty());
            // The message list is cleared so that the next round checks only its own message.
            m_fx->dialogs.messages.clear();
        }
    }

    void saveOffersNamesWithoutFolderSeparators()
    {
        WinText *e = editor();
        // The title holds both a slash and a backslash; both must be absent from the name the
        // dialog offers.
        e->setWindowTitle(QStringLiteral("Passation CE1/CE2 L\\Dupont"));
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileSaveAs")));
        QCOMPARE(m_fx->dialogs.saveNames, QStringList{"Passation CE1CE2 LDupont"});
    }

    void aVanishedFileIsOfferedAgainByName()
    {
        GuiTest::writeFile(path("parti.txt"), "x");
        WinText *e = editor();
        QTest::keyClicks(e->TextField, "Bilan");
        e->Document = QFileInfo(path("parti.txt")).absoluteFilePath();
        e->setWindowTitle(QStringLiteral("parti.txt"));
        // The file behind the document is deleted, so a save must go back to the dialog.
        QVERIFY(QFile::remove(path("parti.txt")));

        // No file is queued, so the save dialog is cancelled and nothing is written.
        e->SaveFile(e->windowTitle(), false); // cancelled
        // The dialog is offered the vanished file's full path as its name.
        QCOMPARE(m_fx->dialogs.saveNames, QStringList{e->Document});
        QVERIFY(e->TextHasChanged);
        QVERIFY(!QFile::exists(path("parti.txt")));

        m_fx->dialogs.saveFiles.enqueue(path("parti.txt"));
        // With the same path queued the save recreates the file with the typed text.
        e->SaveFile(e->windowTitle(), false);
        QCOMPARE(GuiTest::readFile(path("parti.txt")), QByteArray("Bilan"));
        QVERIFY(!e->TextHasChanged);
    }

    void aFailedWriteKeepsTheDocumentAndTellsTheUser()
    {
        WinText *e = editor();
        QTest::keyClicks(e->TextField, "Bilan");
        // The picked file lies in a folder that does not exist, so the write fails.
        m_fx->dialogs.saveFiles.enqueue(path("absent/bilan.txt"));
        e->SaveFile(e->windowTitle(), false);
        QCOMPARE(m_fx->dialogs.messages.size(), 1);
        QVERIFY(m_fx->dialogs.messages.first().text.startsWith(
            QStringLiteral("Impossible d'enregistrer le fichier bilan.txt")));
        QVERIFY(e->TextHasChanged);
        QVERIFY(e->Document.isEmpty());
        // The failed save leaves the document without a file and the title at "Nouveau".
        QCOMPARE(e->windowTitle(), QStringLiteral("Nouveau"));
    }

    // A document shorter than Qt's write buffer reaches the disk only when
    // the save commits: a failure there must not cut the previous file.
    void aFailedWriteLeavesThePreviousFileWhole_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("rtf");
        // Each file size limit is tried with both kinds of save.
        for (const int limit : {0, 100, 10000}) {
            for (const bool rtf : {false, true})
                QTest::addRow("%d bytes, %s", limit, rtf ? "RTF" : "plain") << limit << rtf;
        }
    }

    void aFailedWriteLeavesThePreviousFileWhole()
    {
        QFETCH(int, limit);
        QFETCH(bool, rtf);
        const QByteArray previous = "{\\rtf1 ancien contenu\\par}";
        GuiTest::writeFile(path("doc.rtf"), previous);
        WinText *e = editor();
        // 12 × 1024 characters exceed every limit tried, even 10000 bytes.
        e->TextField->setPlainText(QString(12 * 1024, QLatin1Char('x')));
        e->IsRtf = rtf;
        e->Document = path("doc.rtf");
        e->setWindowTitle(QStringLiteral("doc.rtf"));
        {
            // The limit holds only inside this block, so the checks below can read files freely.
            const FileSizeLimit cap{rlim_t(limit)};
            QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileSave")));
        }
        // The previous file keeps its exact bytes despite the failed write.
        QCOMPARE(GuiTest::readFile(path("doc.rtf")), previous);
        QCOMPARE(m_fx->dialogs.messageTexts(),
                 QStringList{"Impossible d'enregistrer le fichier doc.rtf : le fichier est trop grand."});
        QCOMPARE(m_fx->dialogs.messages[0].icon, MsgIcon::Stop);
        QVERIFY(e->TextHasChanged);
        QCOMPARE(e->Document, path("doc.rtf"));
        // Only doc.rtf is left in the folder: no other file whose name starts with "doc" remains
        // after the failure.
        QCOMPARE(QDir(m_fx->dir.path()).entryList({"doc*"}, QDir::Files), QStringList{"doc.rtf"});
    }

    void mainWindowSavesTheEditorsDocument()
    {
        WinText *e = editor();
        QTest::keyClicks(e->TextField, "Bilan");
        // A new document saved from the main window opens the save dialog with "Nouveau"; nothing
        // is queued, so it is cancelled.
        QVERIFY(GuiTest::triggerMenu(winMain(), QStringLiteral("FileSave")));
        QCOMPARE(m_fx->dialogs.saveNames, QStringList{"Nouveau"});
        m_fx->dialogs.saveFiles.enqueue(path("b.txt"));
        // Save As from the main window writes the editor's text; the file's name goes to the
        // editor's title, not the main window's.
        QVERIFY(GuiTest::triggerMenu(winMain(), QStringLiteral("FileSaveAs")));
        QCOMPARE(m_fx->dialogs.saveNames.last(), QStringLiteral("Nouveau"));
        QCOMPARE(GuiTest::readFile(path("b.txt")), QByteArray("Bilan"));
        QCOMPARE(winMain()->windowTitle(), QStringLiteral("Vernalix"));
        QCOMPARE(e->windowTitle(), QStringLiteral("b.txt"));
    }

    // Typed, styled with the bar, saved, opened again: the same look.
    void styledTextSurvivesSaveAndOpen()
    {
        WinText *e = editor();
        // "Bonjour " is typed, then its first seven characters are selected so that only the word
        // receives the styling.
        QTest::keyClicks(e->TextField, "Bonjour ");
        QTextCursor word(e->TextField->document());
        word.setPosition(7, QTextCursor::KeepAnchor);
        e->TextField->setTextCursor(word);
        e->BoldButton->click();
        // The seventh entry of the size menu is the size checked below.
        e->SizeMenu->menu()->actions().at(6)->trigger(); // 24
        // The colour is queued for the colour dialog the button opens.
        m_fx->dialogs.colors.enqueue(QColor(0, 128, 0));
        QTest::mouseClick(e->ColorButton, Qt::LeftButton);
        // With the cursor at the end, italic and underline apply to the next typed text only.
        e->TextField->moveCursor(QTextCursor::End);
        e->ItalicButton->click();
        e->UnderlineButton->click();
        QTest::keyClicks(e->TextField, "classe");
        // Styling the text must have switched the document to RTF.
        QVERIFY(e->IsRtf);

        m_fx->dialogs.saveFiles.enqueue(path("style.rtf"));
        e->SaveFile(e->windowTitle(), false);
        // Clearing marks the text changed, so the open asks first and Continuer lets it go on.
        e->TextField->clear();
        m_fx->dialogs.openFiles.enqueue(path("style.rtf"));
        m_fx->dialogs.answers.enqueue(Answer::Alternate);
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileOpen")));

        QCOMPARE(e->TextField->toPlainText(), QStringLiteral("Bonjour classe"));
        // Same reading as lookAt: a cursor at pos + 1 gives the format of the character at pos.
        auto look = [e](int pos) {
            QTextCursor at(e->TextField->document());
            at.setPosition(pos + 1);
            return at.charFormat();
        };
        QCOMPARE(look(0).fontWeight(), int(QFont::Bold));
        QCOMPARE(look(0).fontPointSize(), 24.0);
        QCOMPARE(look(0).foreground().color(), QColor(0, 128, 0));
        QVERIFY(!look(0).fontItalic());
        QVERIFY(look(9).fontItalic());
        QVERIFY(look(9).fontUnderline());
        QVERIFY(look(9).fontWeight() != QFont::Bold);
        // Text typed after the styled word has none of its bold, size or colour.
        QCOMPARE(look(9).foreground().color(), QColor(0, 0, 0));
    }
};

QTEST_MAIN(TestEditorFiles)
#include "test_editor_files.moc"
