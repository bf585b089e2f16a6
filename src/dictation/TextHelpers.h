#pragma once

#include <QString>

// The text routines of the dictation: they fix what a word is for the count
// check, the transcription files, the correction and the syllable groups.
// Positions are 1-based; none of them keeps state or fails.

// A typed or loaded transcription made fit for counting: A to Z lowered;
// ".", ",", ";", CR and LF removed, "-" too unless it ends the text; then
// runs of spaces made one and the spaces at both ends dropped. Cleaning a
// cleaned text changes nothing.
QString NettoieTexte(const QString &text);

// The number of spaces in the text, every one counted.
int CompteMots(const QString &text);

// How many characters of the text equal the one-character argument, letter
// case ignored; 0 for an argument of any other length.
int CompteEOL(const QString &text, const QString &character);

// The characters from start up to the first space at or after it, that
// space excluded: "" when start is a space, "@" when no space follows (also
// past the end). A start below 1 counts as 1.
QString ExtraitMot(const QString &text, int start);

// As ExtraitMot, with the first character equal to the one-character
// separator (letter case ignored) in place of the space; "@" for a separator
// of any other length.
QString ExtraitLigne(const QString &text, const QString &separator, int start);
