#pragma once

#include <QString>

class QFile;

// Reading and writing the program's files: every file the program reads is
// opened by openForReading, every file it writes goes through writeBytes.
// Text files are written in Windows-1252 and read in it or in UTF-8 (see
// TextEncoding). Errors come back as a French sentence that a window can
// show as it is.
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
// For a file read a piece at a time: opens it, or says why it cannot. What
// is not a regular file (a folder, a named pipe, a device) is refused
// without being opened.
ReadResult openForReading(QFile &file, const QString &path);
// Why reading an open file failed, in the same words.
QString readFailure(const QFile &file, const QString &path);
// The whole file as text, in the code page it is in.
ReadResult readText(const QString &path);

// Whole or not at all: the content goes to a temporary file beside the
// target, which replaces the target only once every byte has reached the
// disk; on any failure the previous file stays as it was.
WriteResult writeBytes(const QString &path, const QByteArray &bytes);
WriteResult writeCp1252(const QString &path, const QString &text);

// What to tell the user before writing text in Windows-1252, which turns the
// characters it cannot store into "?": the sentence that names them (each
// once, the first few only), or an empty text when it stores them all.
QString replacedCharacters(const QString &text);

// Makes a write past the system's limit on file sizes (ulimit -f) fail like
// any other, with EFBIG ("le fichier est trop grand"), rather than end the
// program by the signal SIGXFSZ with the user's work unsaved. Called once,
// at start-up.
void ignoreFileSizeSignal();

// Why a call on a file failed, in French, from the system's error number
// (errno) of that call; 0 when the system gave none.
QString cause(int systemError, bool writing);

// The platform's line end, used where files and messages join lines.
QString endOfLine();

} // namespace TextFiles
