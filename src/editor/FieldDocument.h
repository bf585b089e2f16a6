#pragma once

#include <memory>

class QTextDocument;
class QTextEdit;

// Puts a document built apart (DocumentFile::build) into the field in place
// of its own, with the field's look (default font, margins, text options);
// the previous document goes. The field lays the new text out as the user
// scrolls, so the hand-over costs little whatever the size. The insertion
// point lands at the start.
void replaceFieldDocument(QTextEdit *field, std::unique_ptr<QTextDocument> document);
