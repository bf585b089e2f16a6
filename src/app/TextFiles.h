#pragma once

#include <QString>

class QFile;

// Reading and writing the program's files: every file the program writes
// goes through writeBytes. Text files are Windows-1252 on disk. Errors come
// back as a French sentence that a window can show as it is.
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

// Whole or not at all: the content goes to a temporary file beside the
// target, which replaces the target only once every byte has reached the
// disk; on any failure the previous file stays as it was.
WriteResult writeBytes(const QString &path, const QByteArray &bytes);
WriteResult writeCp1252(const QString &path, const QString &text);

// Why a call on a file failed, in French, from the system's error number
// (errno) of that call; 0 when the system gave none.
QString cause(int systemError, bool writing);

// The platform's line end, used where files and messages join lines.
QString endOfLine();

} // namespace TextFiles
