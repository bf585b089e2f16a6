#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Windows-1252, the code page of every text file the program reads or writes.
// Qt only offers it through ICU, which is not always present, so the table is ours.
namespace Cp1252 {

QString decode(QByteArrayView bytes);

// Characters that Windows-1252 cannot hold become '?'.
QByteArray encode(const QString &text);

// The Windows-1252 byte for one character, or -1 when the code page has none.
int byteFor(QChar c);

// The characters of text that the code page cannot hold, each once, in the
// order they first appear, at most `most` of them (a character outside the
// BMP, two QChars, is one).
QStringList unstorable(const QString &text, qsizetype most);

} // namespace Cp1252
