#pragma once

#include <QString>

class QTextDocument;

// The search that the editor steps through its text with: one occurrence per
// call, from where the previous one ended, never wrapping around. No widget
// here: the window applies the outcome to its field.
namespace FindRules {

// What the editor remembers between two searches.
struct State {
    QString findIt;    // the search text of the last search
    QString replaceIt; // the replacement text of the last search
    int lastFound = 0; // 1-based position right after the last occurrence; 0: from the start
};

struct Step {
    bool found = false;
    int start = 0;   // 0-based position of the occurrence
    int length = 0;  // its length
    QString message; // when nothing was found: what the user is told
};

// Searches `text` for the next occurrence of `what`, ignoring letter case,
// and updates the state. One indexOf from the remembered position: stepping
// through a whole text costs one pass over it.
Step find(State &state, const QString &text, const QString &what, const QString &replaceWith);

// The same search over a document as it stands, in the text that
// QTextDocument::toPlainText would give, without copying it: a step reads
// only the paragraphs between its start and the occurrence.
Step find(State &state, const QTextDocument &document, const QString &what, const QString &replaceWith);

// The message for a search that found nothing; `firstSearch` when the search
// started at the beginning of the text.
QString notFoundMessage(const QString &what, bool firstSearch);

} // namespace FindRules
