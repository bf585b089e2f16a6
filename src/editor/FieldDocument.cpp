#include "FieldDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

void replaceFieldDocument(QTextEdit *field, std::unique_ptr<QTextDocument> document)
{
    QTextDocument *previous = field->document();
    QTextDocument *next = document.release();
    next->setDefaultFont(previous->defaultFont());
    next->setDefaultTextOption(previous->defaultTextOption());
    next->setDefaultStyleSheet(previous->defaultStyleSheet());
    next->setDocumentMargin(previous->documentMargin());
    next->setIndentWidth(previous->indentWidth());
    next->setUseDesignMetrics(previous->useDesignMetrics());
    // The field deletes the document it made itself (in setDocument); the
    // ones given to it are its children, deleted here.
    const bool given = previous->parent() == field;
    next->setParent(field);
    field->setDocument(next);
    if (given)
        delete previous;
    // The field's cursor would keep the previous text's character format for
    // what is typed next (and the bar would show it): a fresh cursor takes
    // the look of the text it stands in.
    field->setTextCursor(QTextCursor(next));
}
