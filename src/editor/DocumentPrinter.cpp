#include "DocumentPrinter.h"

#include "app/ShowAndWait.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace DocumentPrinter {

namespace {

// Every line of a laid-out text, top to bottom; none for an empty text.
QList<PrintRules::LineBox> layoutLines(QTextDocument *layoutCopy)
{
    QList<PrintRules::LineBox> lines;
    if (layoutCopy->isEmpty())
        return lines;
    QAbstractTextDocumentLayout *layout = layoutCopy->documentLayout();
    for (QTextBlock block = layoutCopy->begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        const QTextLayout *textLayout = block.layout();
        for (int i = 0; textLayout && i < textLayout->lineCount(); ++i) {
            const QTextLine line = textLayout->lineAt(i);
            const double top = rect.top() + line.y();
            lines.append({top, top + line.height()});
        }
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const PrintRules::LineBox &a, const PrintRules::LineBox &b) { return a.top < b.top; });
    return lines;
}

} // namespace

Result print(const QTextDocument &document, QPrinter *printer, const PrintRules::Geometry &geometry)
{
    // Lay out a copy on the printer itself, so that fonts are measured as
    // they print, in device units; the editor's own document stays as it is
    // while the pages go out.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(printer);
    copy->setDocumentMargin(0);
    const double scale = printer->resolution() / 72.0;
    const double blockWidth = geometry.blockWidth * scale;
    const double blockHeight = geometry.blockHeight * scale;

    Result result;
    if (blockWidth <= 0 || blockHeight <= 0)
        return result;
    copy->setTextWidth(blockWidth);
    const QList<PrintRules::Block> blocks =
        PrintRules::cutIntoBlocks(layoutLines(copy.get()), blockHeight);
    if (blocks.isEmpty())
        return result;

    // Other windows get a turn between pages; no waiting handler goes on in
    // it, as it could close the editor whose pages are going out.
    const HoldResumes hold;
    QPainter painter;
    if (!painter.begin(printer)) {
        result.ok = false;
        return result;
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const PrintRules::Block &block = blocks[i];
        painter.save();
        painter.translate(geometry.left * scale, geometry.top * scale - block.top);
        // Only whole lines: the clip ends with the block's last line. It is
        // wider than the block, so that slanted letters at the edge keep
        // their ends.
        context.clip = QRectF(-geometry.left * scale, block.top,
                              blockWidth + 2 * geometry.left * scale, block.bottom - block.top);
        painter.setClipRect(context.clip);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
        result.blocks.append(QRectF(geometry.left, geometry.top, geometry.blockWidth,
                                    (block.bottom - block.top) / scale));
        if (i + 1 < blocks.size() && !printer->newPage()) {
            result.ok = false;
            break;
        }
        QCoreApplication::processEvents();
    }
    painter.end();
    return result;
}

} // namespace DocumentPrinter
