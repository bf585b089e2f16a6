#pragma once

#include <QString>

// The stopwatch's count: one call of tick() per counted second, wrapping from
// 23:59:59 to 00:00:00.
struct ChronoCount {
    int heures = 0;
    int minutes = 0;
    int chrono = 0; // seconds

    void tick();
};

// At least two digits, a leading zero below 10.
QString twoDigits(int value);

// "hh : mm : ss", as a timed passation reads the stopwatch.
QString chronoText(const ChronoCount &count);
