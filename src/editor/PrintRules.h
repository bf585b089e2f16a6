#pragma once

#include <QList>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <optional>

// The numbers of a printed document: where the text block sits on each page,
// how a laid-out text is cut into blocks, and the text form in which the
// editor keeps its page setup. All lengths are points (72 to the inch).
namespace PrintRules {

struct Geometry {
    double pageWidth = 540;
    double pageHeight = 648;
    double blockWidth = 492;
    double blockHeight = 600;
    double left = 36;
    double top = 36;
};

// With a page setup, its printable area; without one, a fixed 540 x 648 area
// whatever the paper. The block keeps 36 from the left and top edges of the
// area and 48 from the right and bottom ones.
Geometry geometry(std::optional<QSizeF> printableArea);

// One laid-out line of text (or anything else that cannot be split), by the
// top and bottom of its box in the layout.
struct LineBox {
    double top = 0;
    double bottom = 0;
};

// The part of the layout that one page shows.
struct Block {
    double top = 0;
    double bottom = 0;
};

// Cuts lines, in reading order, into blocks no taller than blockHeight: each
// block takes every line that fits whole. A line taller than a block ends the
// print, so the cut comes to an end for any block height.
QList<Block> cutIntoBlocks(const QList<LineBox> &lines, double blockHeight);

// The page setup as text: paper, orientation and margins.
QString pageSetupText(const QPageLayout &layout);
// Nothing for a text that does not hold a page setup.
std::optional<QPageLayout> pageLayoutFromText(const QString &text);

} // namespace PrintRules
