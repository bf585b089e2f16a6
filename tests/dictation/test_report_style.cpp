// The styles of a correction report on an offscreen document, and the
// styled report through the editor's RTF layer.
#include "CorrectionFixture.h"

#include "dictation/Correction.h"
#include "dictation/ReportStyle.h"
#include "editor/rtf/RtfTextDocument.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace CorrectionFixture;

namespace {

// A CP report whose positions are worked out by hand in the report tests:
// text 1 at 225, text 2 at 288, text 3 at 420.
CorrectionResult cpReport()
{
    // A CP pupil from the fixture; CP takes texts 1 to 3, so three answers are filled.
    DictationData d = pupil("CP");
    // Text 1 typed as syllables between spaces; the rows at 225 to 235 look into it.
    d.BufPart1 = q("u i ez co x ga sou mon pin dul");
    // The starred chat must stay plain at 303, while noir and joué carry mixed styles.
    d.BufPart2 = q("sabine a vu un *chat noir elle a joué avec lui");
    d.BufPart3 = q("au mois de mai nous partiront au cirque dans le car du sentre aéré");
    return correctDictation(d, testList());
}

// "Arial 14 b i u red": family, size, then what is set.
QString describeFormat(const QTextCharFormat &f, const QTextDocument &doc)
{
    // Properties the format leaves unset come from the document's default font, but the family
    // comes only from the format, so an unstyled run prints "?".
    const QFont font = f.font().resolve(doc.defaultFont());
    QString out = f.fontFamilies().toStringList().value(0, QStringLiteral("?"))
        + u' ' + QString::number(font.pointSizeF());
    if (font.bold())
        out += QStringLiteral(" b");
    if (font.italic())
        out += QStringLiteral(" i");
    if (font.underline())
        out += QStringLiteral(" u");
    // Colour is named only when a brush is set and is not black, as a #rrggbb name such as
    // #ff0000.
    if (f.foreground().style() != Qt::NoBrush && f.foreground().color() != QColor(Qt::black))
        out += u' ' + f.foreground().color().name();
    return out;
}

// The look of the character at a position.
QString lookAt(const QTextDocument &doc, int pos)
{
    // QTextCursor needs a non-const document; this cursor only reads. charFormat gives the format
    // of the character before the position, which after selecting up to pos+1 is the one at pos.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    return describeFormat(c.charFormat(), doc);
}

} // namespace

// Each slot corrects the same CP answers afresh, loads the report as plain text and styles it with
// styleReport before checking.
class TestReportStyle : public QObject
{
    Q_OBJECT

private slots:
    // Positions are offsets into the report cpReport builds and must follow any change to its
    // layout; stretches are tested at their ends where those matter.
    void eachStretchShowsItsStyle_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("look");
        const QString plain = QStringLiteral("Arial 14");
        const QString title = QStringLiteral("Arial 16 b");
        QTest::newRow("title, first letter") << 0 << title;
        QTest::newRow("title, last letter") << 29 << title;
        QTest::newRow("label, first letter") << 33 << QStringLiteral("Arial 14 b");
        QTest::newRow("label, final space") << 52 << QStringLiteral("Arial 14 b");
        QTest::newRow("date after the label") << 53 << plain;
        QTest::newRow("Prénom, its accent") << 80 << QStringLiteral("Arial 14 b");
        QTest::newRow("first name after the label") << 87 << plain;
        QTest::newRow("class code") << 142 << plain;
        QTest::newRow("legend text") << 146 << plain;
        // The legend word souligné spans 159 to 166 and shows the underline it names; Gras and
        // Italique likewise show bold and red italic.
        QTest::newRow("legend: souligné") << 159 << QStringLiteral("Arial 14 u");
        QTest::newRow("legend: end of souligné") << 166 << QStringLiteral("Arial 14 u");
        QTest::newRow("legend: after souligné") << 167 << plain;
        QTest::newRow("legend: Gras") << 181 << QStringLiteral("Arial 14 b");
        QTest::newRow("legend: after Gras") << 185 << plain;
        QTest::newRow("legend: Italique") << 203 << QStringLiteral("Arial 14 i #ff0000");
        QTest::newRow("legend: end of Italique") << 210 << QStringLiteral("Arial 14 i #ff0000");
        QTest::newRow("text heading") << 214 << plain;
        QTest::newRow("text 1: u") << 225 << QStringLiteral("Arial 14 u");
        QTest::newRow("text 1: space") << 226 << plain;
        QTest::newRow("text 1: ez") << 230 << QStringLiteral("Arial 14 u");
        QTest::newRow("text 1: x") << 235 << plain;
        QTest::newRow("score line") << 255 << plain;
        QTest::newRow("text 2: sabine") << 288 << QStringLiteral("Arial 14 u");
        QTest::newRow("text 2: starred chat") << 303 << plain;
        // noir carries two styles at once, and joué is split: jou underlined, its final é adding
        // red italic to the underline.
        QTest::newRow("text 2: noir, two styles") << 309 << QStringLiteral("Arial 14 b u");
        QTest::newRow("text 2: elle") << 314 << QStringLiteral("Arial 14 i #ff0000");
        QTest::newRow("text 2: jou of joué") << 322 << QStringLiteral("Arial 14 u");
        QTest::newRow("text 2: final é of joué") << 324 << QStringLiteral("Arial 14 i u #ff0000");
        QTest::newRow("text 2: avec") << 326 << QStringLiteral("Arial 14 b");
        QTest::newRow("text 3: au") << 420 << QStringLiteral("Arial 14 b u");
        QTest::newRow("text 3: de") << 428 << plain;
        QTest::newRow("text 3: partiront") << 440 << QStringLiteral("Arial 14 u");
        QTest::newRow("text 3: dans") << 460 << QStringLiteral("Arial 14 i #ff0000");
        QTest::newRow("text 3: sentre") << 475 << QStringLiteral("Arial 14 u");
    }

    void eachStretchShowsItsStyle()
    {
        QFETCH(int, position);
        QFETCH(QString, look);
        const CorrectionResult r = cpReport();
        QTextDocument doc;
        doc.setPlainText(r.report);
        styleReport(&doc, r);
        QCOMPARE(lookAt(doc, position), look);
    }

    void titleIsCentredOverItsLineEnds()
    {
        const CorrectionResult r = cpReport();
        QTextDocument doc;
        doc.setPlainText(r.report);
        styleReport(&doc, r);
        // Only the horizontal bits of the alignment are compared.
        QCOMPARE(doc.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(doc.findBlockByNumber(3).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
        // The two empty lines under the title take their height from it.
        for (int block : {1, 2})
            QCOMPARE(describeFormat(doc.findBlockByNumber(block).charFormat(), doc),
                     QStringLiteral("Arial 16 b"));
        // The first line below the two empty ones is back at body size.
        QCOMPARE(describeFormat(doc.findBlockByNumber(4).charFormat(), doc),
                 QStringLiteral("Arial 14"));
    }

    void theTotalsAndNormsStayPlain()
    {
        const CorrectionResult r = cpReport();
        QTextDocument doc;
        doc.setPlainText(r.report);
        styleReport(&doc, r);
        const int totals = int(r.report.indexOf(QStringLiteral("TOTAL :")));
        QVERIFY(totals > 0);
        // From "TOTAL :" to the end nothing is styled; line ends are skipped, being block
        // boundaries rather than characters of a run.
        for (int pos = totals; pos < r.report.size(); ++pos) {
            if (r.report.at(pos) != u'\n')
                QCOMPARE(lookAt(doc, pos), QStringLiteral("Arial 14"));
        }
    }

    void oneUndoStepAndTheTextUnchanged()
    {
        const CorrectionResult r = cpReport();
        QTextDocument doc;
        doc.setPlainText(r.report);
        styleReport(&doc, r);
        QCOMPARE(doc.toPlainText(), r.report);
        // One undo takes every style away at once.
        doc.undo();
        // setPlainText leaves no undo history, so one undo emptying the stack shows the whole
        // styling was a single edit block.
        QVERIFY(!doc.isUndoAvailable());
        QCOMPARE(lookAt(doc, 0), lookAt(doc, 300));
        // After the undo no family is set, so the description reads "?" rather than Arial.
        QVERIFY(!lookAt(doc, 0).contains(QStringLiteral("Arial")));
    }

    void rangesAreCutToTheDocument()
    {
        // A document that holds only the start of the report: styles past
        // its end are dropped, those that reach into it are cut.
        const CorrectionResult r = cpReport();
        QTextDocument doc;
        doc.setPlainText(r.report.left(160));
        styleReport(&doc, r);
        QCOMPARE(doc.toPlainText(), r.report.left(160));
        // The souligné range is cut at the end of the shorter document, leaving only its first
        // letter underlined.
        QCOMPARE(lookAt(doc, 159), QStringLiteral("Arial 14 u"));

        CorrectionResult odd = r;
        // A range starting before the document, one starting far past its end and one with a
        // negative length; styling must leave the text untouched.
        odd.texts[1].ranges[P] = {Range{-500, 510}, Range{100000, 5}, Range{3, -2}};
        QTextDocument whole;
        whole.setPlainText(r.report);
        styleReport(&whole, odd);
        QCOMPARE(whole.toPlainText(), r.report);
    }

    void styledReportSurvivesRtf()
    {
        const CorrectionResult r = cpReport();
        QTextDocument doc;
        doc.setPlainText(r.report);
        styleReport(&doc, r);

        // The font family must reach the RTF output.
        const QByteArray rtf = Rtf::writeRtf(doc);
        QVERIFY(rtf.contains("Arial"));
        QTextDocument back;
        QVERIFY(Rtf::readRtf(rtf, &back));
        QCOMPARE(back.toPlainText(), r.report);
        // Every run's font, size, weight, slant, underline and colour, every
        // paragraph's alignment and the empty lines' size.
        QVERIFY(Rtf::fromTextDocument(back) == Rtf::fromTextDocument(doc));
        // A sample covering the title, a label, the date, the legend styles and the mixed runs.
        for (int pos : {0, 33, 53, 159, 203, 309, 324, 460})
            QCOMPARE(lookAt(back, pos), lookAt(doc, pos));
        QCOMPARE(back.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }
};

// QTEST_MAIN builds the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestReportStyle)
#include "test_report_style.moc"
