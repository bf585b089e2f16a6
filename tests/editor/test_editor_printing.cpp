// Page setup and printing, into PDF files.
#include "app/SharedInstance.h"
#include "app/WinMain.h"
#include "editor/DocumentPrinter.h"
#include "editor/PrintRules.h"
#include "editor/WinText.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

// Counts the page objects in the PDF bytes. The pattern takes "/Type /Page" followed by anything
// but "s", so "/Type /Pages" tree nodes are not counted.
int pdfPages(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // Latin-1 maps each byte to one character whatever its value, so the binary parts of the PDF
    // go through the conversion and only the pattern decides the count.
    return int(QString::fromLatin1(pdf).count(page));
}

// Builds count numbered lines joined by newlines, with no trailing newline; a count of 0 gives an
// empty string.
QString lines(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("Ligne %1 du compte rendu").arg(i);
    return out.join(QLatin1Char('\n'));
}

// Letter paper with 18 pt margins: a printable area of 576 x 756.
QPageLayout letter18()
{
    // Letter paper is 612 x 792 pt, and taking 18 pt off each side gives the area in the comment
    // above.
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                       QPageLayout::Point);
}

} // namespace

class TestEditorPrinting : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;

    // Every print in a test goes to this one file in the fixture's folder, so tests remove it
    // between prints they check separately.
    QString pdf() { return m_fx->dir.filePath(QStringLiteral("sortie.pdf")); }

    // The print dialog accepted, into a PDF file.
    void printToPdf()
    {
        m_fx->dialogs.acceptPrint = true;
        // The fixture calls this hook with the dialog's printer; pointing it at a PDF file lets
        // the test count what the menu command printed.
        m_fx->dialogs.onPrint = [this](QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf());
        };
    }

    // Prints a document directly, as the editor does, into a PDF.
    DocumentPrinter::Result printDirect(const QString &text, std::optional<QPageLayout> layout)
    {
        QTextDocument doc;
        doc.setPlainText(text);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf());
        // Without a layout the area stays empty, and that is how the editor's "no page setup" case
        // reaches PrintRules::geometry.
        std::optional<QSizeF> area;
        if (layout) {
            printer.setPageLayout(*layout);
            // The area is read back from the printer after setPageLayout, in points, so it is the
            // layout the printer holds rather than the one passed in.
            area = printer.pageLayout().paintRect(QPageLayout::Point).size();
        }
        return DocumentPrinter::print(doc, &printer, PrintRules::geometry(area));
    }

    // How many lines of lines() exactly fill a block without a page setup.
    int linesPerBlock()
    {
        // 200 lines overflow the first block, so its height is one full block, and dividing it by
        // a one-line block's height gives the line count: a 598-pt block over 15-pt lines, for
        // example, rounds to 40.
        const double full = printDirect(lines(200), std::nullopt).blocks.first().height();
        const double line = printDirect(lines(1), std::nullopt).blocks.first().height();
        // The measuring prints' PDF is removed so a later page count cannot read it.
        QFile::remove(pdf());
        return qRound(full / line);
    }

private slots:
    void init()
    {
        // Each test gets a new fixture, destroyed again in cleanup, so no dialog settings or
        // counters carry over from one test to the next.
        m_fx = std::make_unique<GuiFixture>();
        winMain();
    }

    void cleanup()
    {
        m_fx.reset();
    }

    void blocksSitAtTheSamePlaceOnEveryPage_data()
    {
        QTest::addColumn<bool>("withSetup");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // Both rows expect a block 84 pt inside the printable width, 576 - 84 = 492; with the
        // setup the height limit is likewise 756 - 84 = 672, and without it the limit is 600.
        QTest::newRow("no page setup") << false << 492.0 << 600.0;
        QTest::newRow("printable area 576 x 756") << true << 492.0 << 672.0;
    }

    void blocksSitAtTheSamePlaceOnEveryPage()
    {
        QFETCH(bool, withSetup);
        QFETCH(double, width);
        QFETCH(double, height);
        const DocumentPrinter::Result r =
            printDirect(lines(200), withSetup ? std::optional(letter18()) : std::nullopt);
        QVERIFY(r.ok);
        QVERIFY(r.blocks.size() >= 3);
        // The printer puts one block on each PDF page, so the page count equals the number of
        // blocks returned.
        QCOMPARE(pdfPages(GuiTest::readFile(pdf())), r.blocks.size());
        for (qsizetype i = 0; i < r.blocks.size(); ++i) {
            const QRectF b = r.blocks[i];
            // The block starts at the same point on every page, with or without the page setup.
            QCOMPARE(b.topLeft(), QPointF(36, 36));
            QCOMPARE(b.width(), width);
            // The small tolerance allows for floating-point rounding in the block height.
            QVERIFY(b.height() <= height + 1e-6);
            // Full pages are filled to within one line of the block's end.
            if (i + 1 < r.blocks.size())
                QVERIFY2(b.height() > height - 20, qPrintable(QString::number(b.height())));
        }
    }

    void pageCountFollowsTheText()
    {
        struct Row { const char *what; int lines; int pages; };
        const Row rows[] = {
            {"empty text: nothing printed", 0, 0},
            {"one line: one page", 1, 1},
            {"a full page and no more", -1, 1},
            {"one line more: a second page", -2, 2},
        };
        // Measured rather than fixed, so the rows do not depend on the line height.
        const int perPage = linesPerBlock();
        QVERIFY(perPage > 10);
        for (const Row &row : rows) {
            // -1 and -2 stand for a full block and one line more: with 40 lines per block the rows
            // print 0, 1, 40 and 41 lines and expect 0, 1, 1 and 2 pages.
            const int count = row.lines == -1 ? perPage : row.lines == -2 ? perPage + 1 : row.lines;
            const DocumentPrinter::Result r = printDirect(count ? lines(count) : QString(), std::nullopt);
            QVERIFY2(r.ok, row.what);
            QVERIFY2(r.blocks.size() == row.pages, row.what);
            QCOMPARE(pdfPages(GuiTest::readFile(pdf())), row.pages);
            // Removed after each row so the next row's page count reads only its own output.
            QFile::remove(pdf());
        }
    }

    void aPrintableAreaTooSmallForALineEnds()
    {
        // Block heights of 8 and of less than nothing: no line fits, and
        // the print ends without a page.
        for (const QSizeF paper : {QSizeF(400, 92), QSizeF(60, 60)}) {
            // ExactMatch keeps the custom paper size as given. With zero margins the whole paper
            // is printable, so the blocks are 92 - 84 = 8 and 60 - 84 = -24 tall.
            const QPageLayout small(QPageSize(paper, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            const DocumentPrinter::Result r = printDirect(lines(50), small);
            QVERIFY(r.ok);
            // ok stays true with no block: running out of room ends the print without counting as
            // a failure.
            QVERIFY(r.blocks.isEmpty());
        }
    }

    void printFromTheMenuUsesTheStoredSetup()
    {
        // Two full blocks and one line: three pages without a page setup,
        // two in the taller blocks of a letter page.
        WinText *e = sharedInstance<WinText>();
        // With 40 lines per block this is 81 lines: three 600-pt blocks, but 672-pt blocks hold
        // about 44 lines each, so two letter pages suffice.
        e->TextField->setPlainText(lines(2 * linesPerBlock() + 1));
        printToPdf();
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FilePrint")));
        const QByteArray plain = GuiTest::readFile(pdf());
        QCOMPARE(pdfPages(plain), 3);
        QFile::remove(pdf());

        // A confirmed page setup is kept as text, and the next print uses
        // its paper and its taller block.
        m_fx->dialogs.acceptPageSetup = true;
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileSetup")));
        QVERIFY(!e->PageSetup.isEmpty());
        // The stored text is replaced by letter18's, so the second print's paper is known whatever
        // the fake dialog stored.
        e->PageSetup = PrintRules::pageSetupText(letter18());
        // Started from the main window's menu, the print still uses the editor's text and its
        // stored setup.
        QVERIFY(GuiTest::triggerMenu(winMain(), QStringLiteral("FilePrint")));
        const QByteArray withSetup = GuiTest::readFile(pdf());
        // 612 x 792 is the Letter size in points, taken from the stored setup.
        QVERIFY(withSetup.contains("/MediaBox [0 0 612.000000 792.000000]"));
        QCOMPARE(pdfPages(withSetup), 2);
        // Each of the two menu prints opened the print dialog once.
        QCOMPARE(m_fx->dialogs.prints, 2);
    }

    void cancelledDialogsChangeNothing()
    {
        WinText *e = sharedInstance<WinText>();
        e->TextField->setPlainText(lines(3));
        // The hook is set even though the dialog is not accepted, so a print that went ahead would
        // land in pdf() and the check below would find it.
        m_fx->dialogs.onPrint = [this](QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf());
        };
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FilePrint")));
        QCOMPARE(m_fx->dialogs.prints, 1);
        QVERIFY(!QFile::exists(pdf()));

        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileSetup")));
        // A cancelled setup dialog stores nothing.
        QVERIFY(e->PageSetup.isEmpty());
        const QString kept = PrintRules::pageSetupText(letter18());
        e->PageSetup = kept;
        // A second cancelled setup leaves the stored text as it was.
        QVERIFY(GuiTest::triggerMenu(e, QStringLiteral("FileSetup")));
        QCOMPARE(e->PageSetup, kept);
        QCOMPARE(m_fx->dialogs.pageSetups, 2);
    }
};

// QTEST_MAIN gives the test its main(); the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestEditorPrinting)
#include "test_editor_printing.moc"
