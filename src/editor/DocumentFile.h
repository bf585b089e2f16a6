#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The editor's document files: RTF for styled text, Windows-1252 plain text
// otherwise. A file is read whole before the document is touched, and every
// write is whole or not at all, so a failure leaves both the document and the
// file on disk as they were; the error comes back as a French sentence to
// show as it is.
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

// Puts a file's content in place of the document's: RTF when the bytes are
// RTF, otherwise plain Windows-1252 text without styles.
void apply(const QByteArray &bytes, QTextDocument *target);

// A file's bytes as the plain text they hold.
QString decodeText(const QByteArray &bytes);

// Puts plain text in place of the whole content, without styles.
void setPlainText(QTextDocument *target, const QString &text);

Result saveRtf(const QString &path, const QTextDocument &source);
// The document's text without styles; paragraphs end with the platform's
// line end, and nothing is added before or after.
Result saveText(const QString &path, const QTextDocument &source);

} // namespace DocumentFile
