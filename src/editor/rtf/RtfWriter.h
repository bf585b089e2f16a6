#pragma once

#include "editor/rtf/RtfDocument.h"

#include <QByteArray>

namespace Rtf {

// ANSI RTF (code page 1252): a font table and a colour table of what the
// document uses, one group per run, then the paragraph mark's style and \par
// after each paragraph. Characters
// that the code page lacks are written as \uN with a '?' fallback.
QByteArray write(const RtfDocument &document);

} // namespace Rtf
