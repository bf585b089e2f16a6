#pragma once

#include <QStringView>

// A text field lays a paragraph out in one piece, however long it is: a
// paragraph of millions of characters (a file without paragraph marks)
// would freeze the editor for minutes. When a document is built, a
// paragraph longer than this is cut into paragraphs of at most this many
// characters, at a line break inside it when there is one (the text looks
// the same), otherwise after a blank.
inline constexpr qsizetype kLongestParagraph = 32 * 1024;

struct ParagraphCut {
    qsizetype end;  // the first paragraph is text[0, end)
    qsizetype next; // the rest starts here (past a line break that became the cut)
};

// Where to cut a text longer than `limit`; `limit` when it has neither a line
// break nor a blank in its last half (the cut then falls inside a word).
ParagraphCut cutParagraph(QStringView text, qsizetype limit = kLongestParagraph);
