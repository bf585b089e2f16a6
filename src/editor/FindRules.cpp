#include "FindRules.h"

#include <QTextBlock>
#include <QTextDocument>

namespace FindRules {

namespace {

// One step of the search, whatever holds the text: `size` is the length of
// the text and `indexFrom(from)` the 0-based position of the first
// occurrence of `what` at or after `from`, ignoring letter case, or -1.
template<class IndexFrom>
Step step(State &state, const QString &what, const QString &replaceWith, qsizetype size, IndexFrom indexFrom)
{
    // A search text that differs only in letter case continues the search.
    if (what.compare(state.findIt, Qt::CaseInsensitive) != 0) {
        state.findIt = what;
        state.lastFound = 0;
    }
    if (replaceWith.compare(state.replaceIt, Qt::CaseInsensitive) != 0)
        state.replaceIt = replaceWith;

    Step step;
    // lastFound is 1-based: the search starts on that very character. After
    // an edit it may lie beyond the end, where nothing is found.
    const qsizetype from = state.lastFound > 0 ? state.lastFound - 1 : 0;
    const qsizetype pos = (what.isEmpty() || from > size) ? -1 : indexFrom(from);
    if (pos < 0) {
        step.message = notFoundMessage(what, state.lastFound == 0);
        return step;
    }
    step.found = true;
    step.start = int(pos);
    step.length = int(what.size());
    state.lastFound = int(pos) + 1 + int(what.size());
    return step;
}

// The characters of a paragraph as QTextDocument::toPlainText gives them, so
// that both searches see the same text: line and paragraph breaks (and frame
// marks) read as '\n', a non-breaking space as a space.
void asPlainText(QString &text)
{
    for (QChar &c : text) {
        switch (c.unicode()) {
        case 0xfdd0:
        case 0xfdd1:
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = QLatin1Char('\n');
            break;
        case QChar::Nbsp:
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
}

// Reads the paragraphs from the one holding `from` to the one holding the
// occurrence, nothing more.
qsizetype indexIn(const QTextDocument &document, const QString &what, qsizetype from)
{
    // A search text with a line end may run over two paragraphs: the whole
    // text is searched then.
    if (what.contains(QLatin1Char('\n')))
        return document.toPlainText().indexOf(what, from, Qt::CaseInsensitive);
    for (QTextBlock block = document.findBlock(int(from)); block.isValid(); block = block.next()) {
        QString text = block.text();
        asPlainText(text);
        const qsizetype at = text.indexOf(what, qMax<qsizetype>(0, from - block.position()), Qt::CaseInsensitive);
        if (at >= 0)
            return block.position() + at;
    }
    return -1;
}

} // namespace

Step find(State &state, const QString &text, const QString &what, const QString &replaceWith)
{
    return step(state, what, replaceWith, text.size(),
                [&](qsizetype from) { return text.indexOf(what, from, Qt::CaseInsensitive); });
}

Step find(State &state, const QTextDocument &document, const QString &what, const QString &replaceWith)
{
    // The plain text has one character less than the document: its last
    // paragraph has no separator.
    return step(state, what, replaceWith, document.characterCount() - 1,
                [&](qsizetype from) { return indexIn(document, what, from); });
}

QString notFoundMessage(const QString &what, bool firstSearch)
{
    const QChar quote(34);
    if (firstSearch)
        return QStringLiteral("Le texte ") + quote + what + quote + QStringLiteral(" n'a pas été trouvé.");
    return QStringLiteral("Plus d'autres occurences de ") + quote + what + quote
        + QStringLiteral(" dans ce texte.");
}

} // namespace FindRules
