#include "FindRules.h"

namespace FindRules {

Step find(State &state, const QString &text, const QString &what, const QString &replaceWith)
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
    const qsizetype pos = (what.isEmpty() || from > text.size())
        ? -1
        : text.indexOf(what, from, Qt::CaseInsensitive);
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

QString notFoundMessage(const QString &what, bool firstSearch)
{
    const QChar quote(34);
    if (firstSearch)
        return QStringLiteral("Le texte ") + quote + what + quote + QStringLiteral(" n'a pas été trouvé.");
    return QStringLiteral("Plus d'autres occurences de ") + quote + what + quote
        + QStringLiteral(" dans ce texte.");
}

} // namespace FindRules
