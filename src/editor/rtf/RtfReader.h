#pragma once

#include "editor/rtf/RtfDocument.h"

#include <QByteArray>

namespace Rtf {

// True when the bytes open as RTF ("{\rtf", after blank space); other files
// are plain text for the caller to read as such.
bool looksLikeRtf(const QByteArray &bytes);

// Reads RTF as word processors write it and keeps the text with its styles.
// Whatever the bytes, it returns: damaged files give what could be read.
RtfDocument read(const QByteArray &rtf);

} // namespace Rtf
