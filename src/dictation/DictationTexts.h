#pragma once

#include <QString>

// The five dictation texts, which a class takes, and the count check that
// every transcription passes before it is kept or corrected.
namespace DictationTexts {

// The number of spaces a cleaned transcription of text 1 to 5 must hold
// (one fewer than its syllables or words): 9, 10, 13, 23, 25.
int expectedCount(int text);

// The texts of a class, always a run in ascending order: CP 1 to 3, CE1 1 to
// 4, CE2 2 to 5. The class code is compared ignoring case; an unknown one
// takes no text.
struct ClassTexts {
    int first = 1;
    int last = 0;
    bool known() const { return last > 0; }
    bool contains(int text) const { return text >= first && text <= last; }
};
ClassTexts classTexts(const QString &classe);

enum class Verdict { TooFew, Right, TooMany };

struct CountCheck {
    QString cleaned; // what the caller keeps, never the text as typed
    Verdict verdict = Verdict::Right;
    QString message; // the plain message to show, empty when right
};

// Cleans the transcription of text 1 to 5 and compares its spaces with the
// text's expected count.
CountCheck checkCount(int text, const QString &transcription);

// The plain messages, lines joined by the platform's line end.
QString tooFewMessage(int text);
QString tooManyMessage(int text);

} // namespace DictationTexts
