#pragma once

#include "app/Progress.h"

#include <QByteArray>
#include <QString>
#include <QTextBlockFormat>

#include <memory>

class QTextDocument;

// The editor's document files: RTF for styled text, Windows-1252 plain text
// otherwise (a plain text file that another editor saved as UTF-8 is read
// as such, see TextEncoding). A file is read whole and made into a document of its own before
// the editor's is touched, and every write is whole or not at all, so a
// failure leaves both the document and the file on disk as they were; the
// error comes back as a French sentence to show as it is.
namespace DocumentFile {

struct Result {
    bool ok = false;
    QString error;
};

struct Loaded {
    bool ok = false;
    QString error;
    QByteArray bytes; // the whole file
};

Loaded read(const QString &path);

// A file's content as a document that no view shows yet: the window hands it
// to its field whole, and the field lays it out as the user scrolls.
struct Built {
    std::unique_ptr<QTextDocument> document; // none when the progress stopped the build
    bool isRtf = false;                       // the bytes are RTF ("{\rtf"), whatever the file's name
};

// RTF when the bytes are RTF, otherwise the plain text they hold (see
// buildPlain). Nothing to undo in the result.
Built build(const QByteArray &bytes, const QTextBlockFormat &paragraph = {}, const Progress &progress = {});

// The bytes as plain text without styles, in their code page, every line end (CR LF,
// CR, LF) ending a paragraph; each paragraph takes `paragraph`, as the
// paragraphs of a field whose text is replaced keep the first one's format.
std::unique_ptr<QTextDocument> buildPlain(const QByteArray &bytes, const QTextBlockFormat &paragraph = {},
                                          const Progress &progress = {});

Result saveRtf(const QString &path, const QTextDocument &source);
// A plain text written in Windows-1252; from a document, its text as
// plainTextOf gives it, paragraphs ended by the platform's line end.
Result saveText(const QString &path, const QString &text);
Result saveText(const QString &path, const QTextDocument &source);

} // namespace DocumentFile
