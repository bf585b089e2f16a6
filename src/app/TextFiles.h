#pragma once

#include <QString>

// Reading and writing the program's text files (Windows-1252 on disk).
// Errors come back as a French sentence that a window can show as it is.
namespace TextFiles {

struct ReadResult {
    bool ok = false;
    QString text;
    QString error;
};

struct WriteResult {
    bool ok = false;
    QString error;
};

ReadResult readBytes(const QString &path, QByteArray *bytes);
ReadResult readCp1252(const QString &path);

// Whole or not at all: the previous file stays intact when anything fails.
WriteResult writeBytes(const QString &path, const QByteArray &bytes);
WriteResult writeCp1252(const QString &path, const QString &text);

// The platform's line end, used where files and messages join lines.
QString endOfLine();

} // namespace TextFiles
