#pragma once

#include <QString>

class QFile;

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
// For a file read a piece at a time: opens it, or says why it cannot.
ReadResult openForReading(QFile &file, const QString &path);
// Why reading an open file failed, in the same words.
QString readFailure(const QFile &file, const QString &path);
ReadResult readCp1252(const QString &path);

// Whole or not at all: the previous file stays intact when anything fails.
WriteResult writeBytes(const QString &path, const QByteArray &bytes);
WriteResult writeCp1252(const QString &path, const QString &text);

// The platform's line end, used where files and messages join lines.
QString endOfLine();

} // namespace TextFiles
