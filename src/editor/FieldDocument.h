#pragma once

#include <QTextEdit>

#include <memory>

class QTextDocument;

// Puts a document built apart (DocumentFile::build) into the field in place
// of its own, with the field's look (default font, margins, text options);
// the previous document goes. The field lays the new text out as the user
// scrolls, so the hand-over costs little whatever the size. The insertion
// point lands at the start.
void replaceFieldDocument(QTextEdit *field, std::unique_ptr<QTextDocument> document);

// Qt 6.4 lays out a document without pages as a single page 8,388,607
// pixels tall, and loops forever on the first line that crosses its bottom
// in one layout pass: a long document (some tens of thousands of lines)
// would hang the window. The field's document is laid out in pages of a
// million pixels instead: past a page's bottom the layout goes on to the
// next page, and the only trace is the document margins' gap once every
// million pixels. QTextEdit gives its document a single page again each time
// it lays it out anew (a new document, a new width), so this runs after each.
void layOutInPages(QTextEdit *field);

// The editor's text field: a QTextEdit whose document stays laid out in pages.
class StyledField : public QTextEdit
{
    Q_OBJECT
public:
    explicit StyledField(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
