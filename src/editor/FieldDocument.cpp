#include "FieldDocument.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// Far below Qt's single page, and high enough that the gap between two
// pages hardly ever shows.
constexpr qreal kPageHeight = 1000000;

} // namespace

void layOutInPages(QTextEdit *field)
{
    QTextDocument *document = field->document();
    const QSizeF page = document->pageSize();
    if (page.height() != kPageHeight)
        document->setPageSize(QSizeF(page.width(), kPageHeight));
}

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
    layOutInPages(field);
    if (given)
        delete previous;
    // The field's cursor would keep the previous text's character format for
    // what is typed next (and the bar would show it): a fresh cursor takes
    // the look of the text it stands in.
    field->setTextCursor(QTextCursor(next));
}

StyledField::StyledField(QWidget *parent)
    : QTextEdit(parent)
{
    layOutInPages(this);
}

void StyledField::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    layOutInPages(this);
}
