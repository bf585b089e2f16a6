#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
struct QcmData;

// The QCM script file: a text of values (Windows-1252, or UTF-8 as
// TextEncoding tells), one a line, after the header line
// "#Vernalix script file". Comment lines ("//...") and empty
// lines may stand anywhere after line 1 and are skipped; every other line is
// a value, taken whole. The values are, in order: "#global", the title, the
// comment, the instructions, the numbers of items, choices and notes, the
// note names, "#liste", then per item its question, its choices and one
// answer line per note.
namespace ScriptReader {

inline const QString kHeader = QStringLiteral("#Vernalix script file");
inline const QString kErrorTitle = QStringLiteral("Erreur fichier script");
// The reasons of a refusal, in the order the checks are made.
inline const QString kBadHeader = QStringLiteral("Fichier invalide");
inline const QString kNoGlobal = QStringLiteral("#global absent");
inline const QString kBadItems = QStringLiteral("#global : Nombre de questions invalide");
inline const QString kBadChoices = QStringLiteral("#global : Nombre de choix invalide");
inline const QString kBadNotes = QStringLiteral("#global : Nombre de notes invalide");
inline const QString kNoListe = QStringLiteral("#liste absent");
inline const QString kBadAnswer = QStringLiteral("#Liste : Numéro de réponse invalide");
inline const QString kEndOfFile = QStringLiteral("Fin de fichier inattendue");
// "#global : Nombre de questions trop grand (N au plus)".
QString tooManyItems(int most);

enum class Status {
    Accepted,
    Refused,    // a check failed: reason and lineRead tell which
    Unreadable, // the file could not be read: reason is the French sentence
};

struct Outcome {
    Status status = Status::Accepted;
    QString reason;
    QString lineRead; // whole; the message shows its first 200 characters

    bool accepted() const { return status == Status::Accepted; }
    // The message box text; its title is kErrorTitle.
    QString message() const;
};

// Reads a script value by value into qcm, as far as the checks pass: a
// refused script leaves in qcm the values read before the failing check (the
// refused count included), marked halfLoaded once the first of them was
// stored. Bad is cleared first; an accepted script also
// puts the wizard's cursors back to 0. Only the entries of the script's own
// items are written, and never past the lists: a script whose items would
// not fit is refused right after its counts.
Outcome read(QIODevice &input, QcmData &qcm);
Outcome readBytes(const QByteArray &bytes, QcmData &qcm);
// An unreadable file changes nothing in qcm.
Outcome readFile(const QString &path, QcmData &qcm);

} // namespace ScriptReader
