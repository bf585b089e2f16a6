#pragma once

#include <QString>

// How QCM texts are read as numbers: the counts of a script file and the
// number of choices typed in the wizard go through the same conversion, so
// that a script built from what was typed reads back with the same count.
namespace QcmNumbers {

// The number a text begins with: leading blanks, an optional sign, digits,
// then an optional "." and digits ("2.5" is 2.5, "3 choix" 3). A text that
// begins with no number gives 0 ("abc", "", ".", "-").
double leadingNumber(const QString &text);

// leadingNumber truncated toward zero ("2.5" gives 2, "-2.9" -2), saturated
// to the 32-bit range, so that a huge count is refused by a range check
// rather than wrapped into an accepted one.
qint32 leadingInteger(const QString &text);

// The value of one character read as a number: 0 to 9 for the ASCII digits,
// 0 for any other character ("-", letters, blanks, "²").
inline int characterValue(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
}

} // namespace QcmNumbers
