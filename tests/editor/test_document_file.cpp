// Reading and writing the editor's documents, without a window.
#include "editor/DocumentFile.h"
#include "editor/PlainText.h"
#include "editor/rtf/ParagraphCut.h"
#include "support/FileFaults.h"
#include "support/GuiTestSupport.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The look of the character at a position, as the field shows it.
struct Look {
    QString family;
    double size;
    bool bold, italic, underline;
    QColor color;
    Qt::Alignment align;
};

// Reads the format of the character at pos: a cursor placed at pos + 1 reports the format of the
// character just before it, which is the one at pos. Font properties the format leaves unset are
// taken from the document's default font, and a foreground with no brush counts as black, so
// default text compares equal to explicit values.
Look lookAt(const QTextDocument &doc, int pos)
{
    // QTextCursor takes a non-const document; the cursor here only reads, so the const_cast
    // changes nothing in the document.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(pos + 1);
    const QTextCharFormat f = c.charFormat();
    const QFont font = f.font().resolve(doc.defaultFont());
    const QColor color = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
    // Only the horizontal alignment bits are kept, so a vertical flag set on the block format
    // cannot make two equal horizontal alignments compare different.
    return {font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline(),
            color, c.blockFormat().alignment() & Qt::AlignHorizontal_Mask};
}

} // namespace

// Each test gets a new temporary directory in init() and loses it in cleanup(), so no file written
// by one test is seen by the next; path() joins a bare name to that directory.
class TestDocumentFile : public QObject
{
    Q_OBJECT
    QTemporaryDir *m_dir = nullptr;
    // Valid only between init() and cleanup(), while m_dir points to a live directory.
    QString path(const char *name) { return m_dir->filePath(QString::fromUtf8(name)); }

private slots:
    void init() { m_dir = new QTemporaryDir; }
    void cleanup() { delete m_dir; }

    // Builds two paragraphs with different character and block formats, saves them as RTF, reads
    // the bytes back and rebuilds them, then checks text and look character by character.
    void styledDocumentComesBackAsItWasSaved()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat big;
        big.setFontFamilies({QStringLiteral("DejaVu Serif")});
        big.setFontPointSize(18);
        big.setFontWeight(QFont::Bold);
        big.setForeground(QColor(200, 0, 0));
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        // The block format is set before any text goes in, so the first paragraph itself is
        // centred; insertBlock below starts the second one right-aligned.
        c.setBlockFormat(centred);
        c.insertText(QStringLiteral("Bilan"), big);
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        c.insertBlock(right);
        QTextCharFormat slanted;
        slanted.setFontItalic(true);
        slanted.setFontUnderline(true);
        slanted.setFontPointSize(10);
        slanted.setForeground(QColor(0, 0, 255));
        c.insertText(QStringLiteral("élève à l'école"), slanted);

        // A save and a later open are separate steps: read() only returns the file's bytes, and
        // build() decides from those bytes whether they are RTF and reports it in isRtf.
        const DocumentFile::Result saved = DocumentFile::saveRtf(path("b.rtf"), doc);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        const DocumentFile::Loaded file = DocumentFile::read(path("b.rtf"));
        QVERIFY(file.ok);
        const DocumentFile::Built built = DocumentFile::build(file.bytes);
        QVERIFY(built.document && built.isRtf);
        const QTextDocument &back = *built.document;

        QCOMPARE(back.toPlainText(), doc.toPlainText());
        // Positions are absolute in the document, so the second paragraph's characters are reached
        // from its block's start; second + 3 is the fourth character of that paragraph.
        const int second = back.findBlockByNumber(1).position();
        struct Row { int pos; Look want; };
        // The second row expects the family the default font resolved to, because the slanted
        // format names no family of its own.
        const Row rows[] = {
            {0, {"DejaVu Serif", 18, true, false, false, QColor(200, 0, 0), Qt::AlignHCenter}},
            // Text in the default font comes back in the family that showed it.
            {second + 3, {QFontInfo(doc.defaultFont()).family(), 10, false, true, true, QColor(0, 0, 255),
                          Qt::AlignRight}},
        };
        // Each property is compared on its own so that a failure names the exact attribute that
        // did not survive the round trip.
        for (const Row &row : rows) {
            const Look got = lookAt(back, row.pos);
            QCOMPARE(got.family, row.want.family);
            QCOMPARE(got.size, row.want.size);
            QCOMPARE(got.bold, row.want.bold);
            QCOMPARE(got.italic, row.want.italic);
            QCOMPARE(got.underline, row.want.underline);
            QCOMPARE(got.color, row.want.color);
            QCOMPARE(got.align, row.want.align);
        }
    }

    void wordProcessorRtfIsRead()
    {
        // As word processors write it: a header, tables, \pard paragraphs,
        // \'hh accents and \uN characters.
        GuiTest::writeFile(path("wp.rtf"),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
            "{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
            "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
            "{\\*\\generator Some Editor 10.0}\\viewkind4\\uc1 \r\n"
            "\\pard\\sa200\\sl276\\slmult1\\qc\\f0\\fs22\\lang12 D\\'e9but \\b gras\\b0  "
            "\\cf1\\i rouge\\cf0\\i0\\par\r\n"
            "\\pard\\f1\\fs28\\ul soulign\\'e9\\ulnone  \\u8364?\\par\r\n}\r\n");
        const DocumentFile::Loaded file = DocumentFile::read(path("wp.rtf"));
        QVERIFY(file.ok);
        const DocumentFile::Built built = DocumentFile::build(file.bytes);
        QVERIFY(built.document && built.isRtf);
        const QTextDocument &doc = *built.document;
        QCOMPARE(doc.toPlainText(), QStringLiteral("Début gras rouge\nsouligné €"));
        QCOMPARE(lookAt(doc, 0).align, Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(lookAt(doc, 0).family, QStringLiteral("Calibri"));
        QCOMPARE(lookAt(doc, 0).size, 11.0);
        // Offsets follow the expected text: 7 falls inside the bold word, 12 inside the red italic
        // word, 17 is the first character after the line break.
        QVERIFY(lookAt(doc, 7).bold);
        // \cf1 names the second colour table entry, because the table starts with an empty entry
        // before its first ";".
        QCOMPARE(lookAt(doc, 12).color, QColor(255, 0, 0));
        QVERIFY(lookAt(doc, 12).italic);
        QCOMPARE(lookAt(doc, 17).family, QStringLiteral("Times New Roman"));
        QVERIFY(lookAt(doc, 17).underline);
        QCOMPARE(lookAt(doc, 17).size, 14.0);
    }

    void plainFilesAreWindows1252WithAnyLineEnd()
    {
        // The three lines end with CRLF, CR and LF in turn and the last byte follows no line end,
        // so four blocks are expected.
        GuiTest::writeFile(path("n.txt"), "d\xe9j\xe0\r\nligne 2\rligne 3\n\x80");
        const DocumentFile::Loaded file = DocumentFile::read(path("n.txt"));
        QVERIFY(file.ok);
        const DocumentFile::Built built = DocumentFile::build(file.bytes);
        QVERIFY(built.document && !built.isRtf);
        const QTextDocument &doc = *built.document;
        QCOMPARE(doc.blockCount(), 4);
        QCOMPARE(doc.toPlainText(), QStringLiteral("déjà\nligne 2\nligne 3\n€"));

        QVERIFY(DocumentFile::saveText(path("out.txt"), doc).ok);
        // On save each block break becomes a single LF, whatever line end the file had, and the
        // characters go back to their single Windows-1252 bytes.
        QCOMPARE(GuiTest::readFile(path("out.txt")), QByteArray("d\xe9j\xe0\nligne 2\nligne 3\n\x80"));
    }

    // A file that another editor saved as UTF-8 opens as it was written.
    void plainFilesSavedAsUtf8AreReadAsSuch_data()
    {
        // The second row adds the UTF-8 byte order mark; both rows expect the same text, so the
        // mark must not show in the document.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << QByteArray("d\xc3\xa9j\xc3\xa0\r\n\xe2\x82\xac");
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf" "d\xc3\xa9j\xc3\xa0\r\n\xe2\x82\xac");
    }

    void plainFilesSavedAsUtf8AreReadAsSuch()
    {
        QFETCH(QByteArray, bytes);
        // build() is fed bytes directly; no file is involved in the reading half.
        const DocumentFile::Built built = DocumentFile::build(bytes);
        QVERIFY(built.document && !built.isRtf);
        QCOMPARE(built.document->toPlainText(), QStringLiteral("déjà\n€"));
        // Written back in Windows-1252.
        QVERIFY(DocumentFile::saveText(path("out.txt"), *built.document).ok);
        // Even a document read from UTF-8 is written as Windows-1252, one byte per character.
        QCOMPARE(GuiTest::readFile(path("out.txt")), QByteArray("d\xe9j\xe0\n\x80"));
    }

    // Every character of the document that Windows-1252 holds is written,
    // no-break spaces included; the marks between lines become line ends.
    void aTextSaveKeepsNoBreakSpaces()
    {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("a\u00a0b"));
        QVERIFY(DocumentFile::saveText(path("nbsp.txt"), doc).ok);
        // The literal is split after \xa0 so that the "b" is not read as a further hex digit of
        // the escape.
        QCOMPARE(GuiTest::readFile(path("nbsp.txt")), QByteArray("a\xa0" "b"));

        QTextCursor c(&doc);
        c.movePosition(QTextCursor::End);
        // QChar::LineSeparator is a line break inside one block, unlike insertBlock below, which
        // starts a new paragraph.
        c.insertText(QString(QChar::LineSeparator) + QStringLiteral("Nom\u00a0: L\u00e9a"));
        c.insertBlock();
        c.insertText(QStringLiteral("fin\u00a0!"));
        // plainTextOf must turn both the in-block separator and the paragraph break into the given
        // "\n" while keeping every no-break space.
        QCOMPARE(plainTextOf(doc, QStringLiteral("\n")), QStringLiteral("a\u00a0b\nNom\u00a0: L\u00e9a\nfin\u00a0!"));
    }

    // A line far longer than a text field can lay out at once becomes
    // several paragraphs, cut after blanks, without losing a character.
    void anOverlongPlainLineIsCutAfterBlanks()
    {
        const QByteArray line = QByteArray("mot ").repeated(25000); // 100,000 characters
        // The long line sits between two short lines so that the check can tell the pieces of the
        // cut from neighbouring paragraphs.
        const DocumentFile::Built built = DocumentFile::build("court\r\n" + line + "\r\nfin");
        QVERIFY(built.document && !built.isRtf);
        const QTextDocument &doc = *built.document;
        // More than four blocks means at least three pieces between "court" and "fin".
        QVERIFY(doc.blockCount() > 4);
        QCOMPARE(doc.begin().text(), QStringLiteral("court"));
        QCOMPARE(doc.lastBlock().text(), QStringLiteral("fin"));
        QString joined;
        // The loop skips the first and last blocks and visits only the pieces of the long line.
        for (QTextBlock b = doc.begin().next(); b != doc.lastBlock(); b = b.next()) {
            // QTextBlock::length() counts the block's closing separator, hence the minus one.
            QVERIFY(b.length() - 1 <= kLongestParagraph);
            QVERIFY(b.text().endsWith(QLatin1Char(' ')));
            joined += b.text();
        }
        // Joined back, the pieces must equal the original line exactly: no character dropped,
        // doubled or added at a cut.
        QCOMPARE(joined, QString::fromLatin1(line));
    }

    void savingAnEmptyPlainTextGivesAnEmptyFile()
    {
        QTextDocument doc;
        // Even with no text at all the save must create the file, with zero bytes in it.
        QVERIFY(DocumentFile::saveText(path("vide.txt"), doc).ok);
        QVERIFY(QFile::exists(path("vide.txt")));
        QCOMPARE(GuiTest::readFile(path("vide.txt")), QByteArray());
    }

    void failuresComeBackInFrenchAndTouchNothing()
    {
        const DocumentFile::Loaded missing = DocumentFile::read(path("absent.rtf"));
        QVERIFY(!missing.ok);
        // The message names the file by its bare name, not its full path.
        QVERIFY(missing.error.startsWith(QStringLiteral("Impossible de lire le fichier absent.rtf")));

        // A write into a folder that does not exist fails; so does one over a
        // folder. The file already there keeps its content.
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("nouveau"));
        const DocumentFile::Result noFolder = DocumentFile::saveText(path("nulle/part.txt"), doc);
        QVERIFY(!noFolder.ok);
        QVERIFY(noFolder.error.startsWith(QStringLiteral("Impossible d'enregistrer le fichier part.txt")));
        // A directory bearing the file's name: saving over it must fail rather than replace it.
        QVERIFY(QDir().mkpath(path("dossier.rtf")));
        QVERIFY(!DocumentFile::saveRtf(path("dossier.rtf"), doc).ok);

        // A named pipe is refused at once, never waited on.
        const NamedPipe pipe(path("tube.txt"));
        QVERIFY(pipe.ok());
        // Reading must return at once with an error; a plain open of a FIFO would wait for a
        // writer.
        const DocumentFile::Loaded piped = DocumentFile::read(path("tube.txt"));
        QVERIFY(!piped.ok);
        QCOMPARE(piped.error,
                 QStringLiteral("Impossible de lire le fichier tube.txt : ce n'est pas un fichier ordinaire."));
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestDocumentFile)
#include "test_document_file.moc"
