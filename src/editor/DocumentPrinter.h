#pragma once

#include "editor/PrintRules.h"

#include <QList>
#include <QRectF>

class QPrinter;
class QTextDocument;

// Prints a styled text page by page: one block of the geometry's size at the
// same place on every page, each block holding the lines that fit whole.
namespace DocumentPrinter {

struct Result {
    bool ok = true;
    // The block drawn on each page, in points from the printable area's
    // corner, as tall as the whole lines it holds; none for an empty text.
    QList<QRectF> blocks;
};

Result print(const QTextDocument &document, QPrinter *printer, const PrintRules::Geometry &geometry);

} // namespace DocumentPrinter
