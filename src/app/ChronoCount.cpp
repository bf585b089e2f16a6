/*
 * Advances the stopwatch by one second, carrying into minutes and hours, and formats the count as
 * padded hours, minutes and seconds.
 */
#include "ChronoCount.h"

void ChronoCount::tick()
{
    // Each level carries into the next only when it is at its top value: 00:59:59 has chrono 59
    // and minutes 59 but heures 0 < 23, so it becomes 01:00:00.
    if (chrono < 59) {
        ++chrono;
    } else if (minutes < 59) {
        chrono = 0;
        ++minutes;
    } else if (heures < 23) {
        chrono = 0;
        minutes = 0;
        ++heures;
    } else {
        chrono = 0;
        minutes = 0;
        heures = 0;
    }
}

QString twoDigits(int value)
{
    // The sign is put back in front of the padded digits, so -5 gives "-05" and 123 stays "123".
    const QString digits = QString::number(qAbs(value));
    const QString padded = digits.size() < 2 ? QStringLiteral("0") + digits : digits;
    return value < 0 ? QStringLiteral("-") + padded : padded;
}

QString chronoText(const ChronoCount &count)
{
    return twoDigits(count.heures) + QStringLiteral(" : ") + twoDigits(count.minutes)
         + QStringLiteral(" : ") + twoDigits(count.chrono);
}
