/*
 * Checks the print-layout rules as tables of rows. The rules covered are the page and block
 * geometry derived from an optional printable area, the cutting of stacked line boxes into blocks
 * made only of whole lines, and a page layout's round trip through its text form. Each loop
 * compares the function's result with a row's expected values, and the cutting test names a
 * failing row through its what text.
 */
#include "editor/PrintRules.h"

#include <QPageSize>
#include <QRectF>

#include <gtest/gtest.h>

using PrintRules::Block;
using PrintRules::LineBox;

TEST(PrintRules, blockGeometryFollowsThePrintableArea)
{
    // Each row pairs a printable area, or none, with the sizes expected from it: the page is 36
    // points smaller than the area each way and the block 48 smaller than the page, so 576 x 756
    // gives a 540 x 720 page and a 492 x 672 block.
    struct Row {
        std::optional<QSizeF> area;
        double pageW, pageH, blockW, blockH;
    };
    const Row rows[] = {
        {std::nullopt, 540, 648, 492, 600},
        {QSizeF(576, 756), 540, 720, 492, 672},
        {QSizeF(559.28, 805.89), 523.28, 769.89, 475.28, 721.89},
    };
    for (const Row &row : rows) {
        const PrintRules::Geometry g = PrintRules::geometry(row.area);
        EXPECT_DOUBLE_EQ(g.pageWidth, row.pageW);
        EXPECT_DOUBLE_EQ(g.pageHeight, row.pageH);
        EXPECT_DOUBLE_EQ(g.blockWidth, row.blockW);
        EXPECT_DOUBLE_EQ(g.blockHeight, row.blockH);
        EXPECT_DOUBLE_EQ(g.left, 36);
        EXPECT_DOUBLE_EQ(g.top, 36);
    }
}

namespace {

// Stacks count line boxes with no gap, each height tall: count 3 and height 10 give 0-10, 10-20
// and 20-30.
QList<LineBox> evenLines(int count, double height)
{
    QList<LineBox> lines;
    for (int i = 0; i < count; ++i)
        lines.append({i * height, (i + 1) * height});
    return lines;
}

// Reduces blocks to their top and bottom so they compare directly with a row's expected spans.
QList<QPair<double, double>> spans(const QList<Block> &blocks)
{
    QList<QPair<double, double>> out;
    for (const Block &b : blocks)
        out.append({b.top, b.bottom});
    return out;
}

} // namespace

TEST(PrintRules, linesAreCutIntoBlocksOfWholeLines)
{
    using Spans = QList<QPair<double, double>>;
    struct Row {
        const char *what;
        QList<LineBox> lines;
        double blockHeight;
        Spans blocks;
    };
    const QList<LineBox> uneven = {{0, 10}, {10, 30}, {30, 35}, {35, 60}};
    const Row rows[] = {
        {"empty text: no block", {}, 600, {}},
        {"fits in one block", evenLines(3, 10), 600, {{0, 30}}},
        {"ends exactly at the block's end: no empty block after it", evenLines(60, 10), 600, {{0, 600}}},
        {"one line more starts a second block", evenLines(61, 10), 600, {{0, 600}, {600, 610}}},
        {"a line that would be cut goes to the next block", uneven, 32, {{0, 30}, {30, 60}}},
        {"a block that can hold no line ends the print", evenLines(5, 10), 8, {}},
        {"a line taller than a block ends the print after what fits",
         {{0, 10}, {10, 50}, {50, 60}}, 20, {{0, 10}}},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(spans(PrintRules::cutIntoBlocks(row.lines, row.blockHeight)), row.blocks) << row.what;
    }
}

TEST(PrintRules, roundingInTheLayoutDoesNotPushTheLastLineOut)
{
    QList<LineBox> lines;
    double y = 0;
    // Three steps of 0.1 end at 0.30000000000000004 in double arithmetic, just over the 0.3 block
    // height, yet all three lines are expected in one block.
    for (int i = 0; i < 3; ++i) {
        lines.append({y, y + 0.1});
        y += 0.1;
    }
    EXPECT_EQ(PrintRules::cutIntoBlocks(lines, 0.3).size(), 1);
}

TEST(PrintRules, pageSetupSurvivesItsTextForm)
{
    // The third layout has an unnamed 500 x 700 point size and no margins, so the text form must
    // carry a size with no standard name.
    const QPageLayout layouts[] = {
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 30, 40, 50), QPageLayout::Point),
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(18, 18, 18, 18), QPageLayout::Point),
        QPageLayout(QPageSize(QSizeF(500, 700), QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point),
    };
    for (const QPageLayout &layout : layouts) {
        const QString text = PrintRules::pageSetupText(layout);
        const std::optional<QPageLayout> back = PrintRules::pageLayoutFromText(text);
        // Stops this layout's checks when the text could not be read back, before back is
        // dereferenced.
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        EXPECT_TRUE(back->pageSize().isEquivalentTo(layout.pageSize())) << text.toStdString();
        EXPECT_EQ(back->orientation(), layout.orientation());
        // The paint rect is the page minus its margins, so equal rects show the margins came back
        // too.
        EXPECT_EQ(back->paintRect(QPageLayout::Point), layout.paintRect(QPageLayout::Point))
            << text.toStdString();
    }
}

TEST(PrintRules, aTextThatHoldsNoPageSetupGivesNone)
{
    // Each text lacks something a page setup needs: any content, a margins line, a known
    // orientation, a known paper, a numeric margin, or a paper with nonzero width.
    const char *texts[] = {
        "",
        "n'importe quoi",
        "paper=A4\norientation=portrait\n",                 // no margins
        "paper=A4\norientation=sideways\nmargins=1,1,1,1\n",
        "paper=zz\norientation=portrait\nmargins=1,1,1,1\n",
        "paper=A4\norientation=portrait\nmargins=1,1,x,1\n",
        "paper=0x700\norientation=portrait\nmargins=1,1,1,1\n",
    };
    for (const char *text : texts)
        EXPECT_FALSE(PrintRules::pageLayoutFromText(QString::fromUtf8(text)).has_value()) << text;
}
