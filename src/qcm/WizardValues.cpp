/*
 * Joins the lines of a typed value into one, and tests for or words a refusal of values that would
 * read back as comment lines.
 */
#include "WizardValues.h"

#include <algorithm>

namespace WizardValues {

namespace {

bool endsLine(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

} // namespace

QString oneLine(const QString &typed)
{
    // Values without a line end are returned unchanged.
    if (std::none_of(typed.cbegin(), typed.cend(), endsLine))
        return typed;
    QString out;
    qsizetype start = 0;
    const qsizetype n = typed.size();
    // Running to i == n flushes the last line; "a\r\nb" splits at both \r and \n, the empty piece
    // between them is skipped, and the result is "a b".
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !endsLine(typed[i]))
            continue;
        if (i > start) {
            if (!out.isEmpty())
                out += QLatin1Char(' ');
            out += QStringView(typed).mid(start, i - start);
        }
        start = i + 1;
    }
    return out;
}

bool readsAsComment(const QString &value)
{
    return value.startsWith(QLatin1String("//"));
}

QString commentRefusal(const QString &field)
{
    return field + QStringLiteral(" ne peut pas commencer par //.");
}

} // namespace WizardValues
