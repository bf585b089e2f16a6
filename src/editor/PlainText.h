#pragma once

#include <QString>

class QTextDocument;

// A document's text without styles, every character it holds kept: Qt's own
// QTextDocument::toPlainText turns no-break spaces into plain ones, which
// would change a French text ("Nom : …", "fin !") once saved, or add a word
// to a transcription. Paragraphs end with lineEnd, and nothing is added
// before or after. What a text save writes, and what a window reads of a
// field the user types in.
QString plainTextOf(const QTextDocument &source, const QString &lineEnd);
