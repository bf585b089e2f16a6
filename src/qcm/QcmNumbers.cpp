#include "QcmNumbers.h"

#include <limits>

namespace QcmNumbers {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The leading number split into its whole part and its fraction, so that
// truncation never depends on how the fraction rounds.
struct Parsed {
    bool negative = false;
    double whole = 0; // a long run of digits grows toward infinity
    double fraction = 0;
};

Parsed parse(const QString &text)
{
    Parsed p;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        p.negative = text[i] == QLatin1Char('-');
        ++i;
    }
    while (i < n && isDigit(text[i]))
        p.whole = p.whole * 10 + characterValue(text[i++]);
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        double scale = 0.1;
        while (i < n && isDigit(text[i])) {
            p.fraction += characterValue(text[i++]) * scale;
            scale /= 10;
        }
    }
    return p;
}

} // namespace

double leadingNumber(const QString &text)
{
    const Parsed p = parse(text);
    const double value = p.whole + p.fraction;
    return p.negative ? -value : value;
}

qint32 leadingInteger(const QString &text)
{
    const Parsed p = parse(text);
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    if (p.negative)
        return p.whole >= -double(least) ? least : -qint32(p.whole);
    return p.whole >= double(most) ? most : qint32(p.whole);
}

} // namespace QcmNumbers
