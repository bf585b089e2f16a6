#pragma once

#include "app/Progress.h"
#include "editor/rtf/RtfDocument.h"

#include <QByteArray>

class QTextDocument;

namespace Rtf {

// Replaces the content of `target` with the document, in one edit block that
// leaves nothing to undo (as opening a file should). `target` is best a
// document no view shows yet: a view would lay the whole text out at once.
// False, with `target` holding part of the text, when the progress (counting
// characters) asked to stop.
bool toTextDocument(const RtfDocument &document, QTextDocument *target, const Progress &progress = {});

// Reads every block of `source` with the look it shows: properties a
// fragment leaves unset come from the document's default font.
RtfDocument fromTextDocument(const QTextDocument &source);

QByteArray writeRtf(const QTextDocument &source);

// False, with `target` untouched, when the bytes are not RTF (see
// looksLikeRtf): the caller then reads them as plain text.
bool readRtf(const QByteArray &rtf, QTextDocument *target);

} // namespace Rtf
