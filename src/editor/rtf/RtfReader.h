#pragma once

#include "app/Progress.h"
#include "editor/rtf/RtfDocument.h"

#include <QByteArray>

#include <optional>

namespace Rtf {

// True when the bytes open as RTF ("{\rtf", after blank space); other files
// are plain text for the caller to read as such.
bool looksLikeRtf(const QByteArray &bytes);

// Reads RTF as word processors write it and keeps the text with its styles.
// Whatever the bytes, it returns: damaged files give what could be read.
RtfDocument read(const QByteArray &rtf);
// The same, telling the progress how many bytes it has read; nothing when
// the progress asked to stop.
std::optional<RtfDocument> read(const QByteArray &rtf, const Progress &progress);

} // namespace Rtf
