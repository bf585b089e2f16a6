#pragma once

#include <QString>
#include <QStringView>

// How much of a text read from a file a message shows: enough to recognise
// the line, never so much that the box takes long to lay out or grows past
// the screen.
inline constexpr qsizetype kShownLineLength = 200;

// The first kShownLineLength characters of a line, never half of a
// character that takes two UTF-16 units.
inline QString shownLine(QStringView line)
{
    if (line.size() <= kShownLineLength)
        return line.toString();
    qsizetype n = kShownLineLength;
    if (line.at(n - 1).isHighSurrogate())
        --n;
    return line.left(n).toString();
}
