#pragma once

#include "dictation/DictationData.h"

#include <QString>
#include <QStringList>

// The dictation transcription file: the pupil's identification and, under
// "#1" to "#5", the cleaned transcription of each text of the class.
namespace TranscriptionFile {

inline const QString Header = QStringLiteral("$$ Transcription Dictée RIDIZOV R");
inline const QString ErrorTitle = QStringLiteral("Erreur fichier Dictée");

// The file's text for the data: header, identification, then the blocks of
// the class's texts; every line, the last empty one included, ends with the
// platform's line end.
QString write(const DictationData &data);

struct Load {
    bool ok = false;
    // When refused: the text of the "Erreur fichier Dictée" box.
    QString error;
    // When read: the data to take, made from the current data with the
    // file's identification, class and texts (texts it lacks are empty).
    DictationData data;
    // The count messages, in file order, to show before taking the data.
    QStringList messages;
    bool countsRight = false;
};

// Reads a whole file text (CR LF, LF or CR line ends). Only a complete file
// is read: the header, a "Classe" line with a known key and the block of the
// class's last text; anything short of that is refused with the line where
// reading stopped.
Load read(const QString &text, const DictationData &current);

// The same from a file on disk, in Windows-1252 or UTF-8 (TextFiles::readText);
// an unreadable file is refused with the reason.
Load readFile(const QString &path, const DictationData &current);

} // namespace TranscriptionFile
