#pragma once

#include <QString>

// The syllable-group generator: two to four lines of syllables separated by
// spaces give every group made of one syllable of each line, line 1 varying
// fastest, written below the lines.
namespace SyllableGroups {

// Bounds on what one run may produce, so that a careless text cannot exhaust
// memory or freeze the editor.
inline constexpr qint64 MaxGroups = 100000;
inline constexpr qint64 MaxLength = 2000000;

enum class Outcome { Done, TooFewLines, TooManyLines, TooManyGroups };

struct Result {
    Outcome outcome = Outcome::Done;
    QString text; // when Done: the lines, an empty line, then the groups
};

// Lines end at carriage returns; text after the last one is a line when it
// is not empty.
Result generate(const QString &text);

// The plain messages, lines joined by the platform's line end.
QString messageEditorClosed();  // the editor is not open
QString messageTooFewLines();   // fewer than two lines
QString messageTooManyLines();  // more than four lines
QString messageTooManyGroups(); // past MaxGroups or MaxLength
QString message(Outcome outcome);

} // namespace SyllableGroups
