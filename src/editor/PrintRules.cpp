/*
 * Turns a printable area into the geometry of the text block, cuts laid-out lines into page-sized
 * blocks, and converts a QPageLayout to and from a three-line key=value text. pageSetupText writes
 * the paper as a Qt page-size key, or as width x height in points for a custom size, and
 * pageLayoutFromText reads either form back. Both write and read numbers in points. The helpers in
 * the anonymous namespace serve only the parser and the writer.
 */
#include "PrintRules.h"

#include <QMarginsF>
#include <QPageSize>

#include <algorithm>

namespace PrintRules {

namespace {

// Layout positions are sums of floating-point heights: a block that is filled
// exactly must not lose its last line to rounding.
constexpr double kSlack = 1e-6;

// Up to ten significant digits, with no trailing zeros: 36 prints as "36" and 595.276 as
// "595.276", both forms the parser reads back.
QString number(double v)
{
    return QString::number(v, 'g', 10);
}

std::optional<QPageSize> pageSizeFromKey(const QString &key)
{
    // Custom is skipped because its key names no particular paper; the first id whose key matches
    // wins, and an unknown key gives nothing, which sends the caller to the width x height form.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (pageId != QPageSize::Custom && QPageSize::key(pageId) == key)
            return QPageSize(pageId);
    }
    return std::nullopt;
}

// Exactly count comma-separated fields, each trimmed, parsed and not negative: "36, 36,36,36" with
// count 4 gives four 36s, while "36,36,36" or a field of "-1" gives nothing. Zero is accepted.
std::optional<QList<double>> numbers(const QString &text, int count)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return std::nullopt;
    QList<double> out;
    for (const QString &p : parts) {
        bool ok = false;
        const double v = p.trimmed().toDouble(&ok);
        if (!ok || v < 0)
            return std::nullopt;
        out << v;
    }
    return out;
}

} // namespace

Geometry geometry(std::optional<QSizeF> printableArea)
{
    Geometry g;
    // Worked example: an area of 595 x 842 gives a page of 559 x 806 and a block of 511 x 758,
    // while left and top stay 36.
    if (printableArea) {
        g.pageWidth = printableArea->width() - 36;
        g.pageHeight = printableArea->height() - 36;
        g.blockWidth = g.pageWidth - 48;
        g.blockHeight = g.pageHeight - 48;
    }
    return g;
}

QList<Block> cutIntoBlocks(const QList<LineBox> &lines, double blockHeight)
{
    QList<Block> blocks;
    qsizetype i = 0;
    while (i < lines.size()) {
        const double top = lines[i].top;
        // A single line taller than the block stops the cut: it and every line after it get no
        // block.
        if (lines[i].bottom - top > blockHeight + kSlack)
            break; // this block would take no text
        Block block{top, lines[i].bottom};
        for (++i; i < lines.size() && lines[i].bottom - top <= blockHeight + kSlack; ++i)
            block.bottom = std::max(block.bottom, lines[i].bottom);
        blocks << block;
    }
    return blocks;
}

QString pageSetupText(const QPageLayout &layout)
{
    const QPageSize size = layout.pageSize();
    QString paper;
    if (size.id() != QPageSize::Custom) {
        paper = QPageSize::key(size.id());
    } else {
        const QSizeF pt = size.size(QPageSize::Point);
        paper = number(pt.width()) + QLatin1Char('x') + number(pt.height());
    }
    const QMarginsF m = layout.margins(QPageLayout::Point);
    // For example "paper=A4\norientation=portrait\nmargins=20,20,20,20\n", with margins in left,
    // top, right, bottom order.
    return QStringLiteral("paper=%1\norientation=%2\nmargins=%3,%4,%5,%6\n")
        .arg(paper,
             layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                            : QStringLiteral("portrait"),
             number(m.left()), number(m.top()), number(m.right()), number(m.bottom()));
}

std::optional<QPageLayout> pageLayoutFromText(const QString &text)
{
    QString paper, orientation, margins;
    // Lines without '=' and unknown keys are ignored, and a repeated key keeps its last value.
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("paper"))
            paper = value;
        else if (key == QLatin1String("orientation"))
            orientation = value;
        else if (key == QLatin1String("margins"))
            margins = value;
    }

    std::optional<QPageSize> size = pageSizeFromKey(paper);
    if (!size) {
        // "612x792" becomes "612,792", which gives 612 by 792 points; both sides must be above
        // zero. ExactMatch keeps the size as given rather than snapping it to a nearby standard
        // paper.
        const auto wh = numbers(QString(paper).replace(QLatin1Char('x'), QLatin1Char(',')), 2);
        if (!wh || wh->at(0) <= 0 || wh->at(1) <= 0)
            return std::nullopt;
        size = QPageSize(QSizeF(wh->at(0), wh->at(1)), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    }
    // Missing margins leave an empty value, which splits into one field and so fails the count of
    // four.
    const auto m = numbers(margins, 4);
    if (!m)
        return std::nullopt;
    // Only the two exact words are accepted; any other orientation, or none, rejects the whole
    // text.
    QPageLayout::Orientation o;
    if (orientation == QLatin1String("portrait"))
        o = QPageLayout::Portrait;
    else if (orientation == QLatin1String("landscape"))
        o = QPageLayout::Landscape;
    else
        return std::nullopt;
    QPageLayout layout(*size, o, QMarginsF(m->at(0), m->at(1), m->at(2), m->at(3)),
                       QPageLayout::Point);
    if (!layout.isValid())
        return std::nullopt;
    return layout;
}

} // namespace PrintRules
