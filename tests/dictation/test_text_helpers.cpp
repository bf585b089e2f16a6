// The dictation's text helpers, as tables.
#include "dictation/TextHelpers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Converts a UTF-8 literal to QString, so accented cases such as "ÉCOLE" reach the helpers as
// single characters rather than as bytes.
QString q(const char *utf8) { return QString::fromUtf8(utf8); }

// ------------------------------------------------------------------ cleaning

struct CleanCase {
    // Label that PrintTo shows in test names and in failure output.
    const char *name;
    const char *text;
    const char *cleaned;
};

// Google Test finds this overload by argument-dependent lookup, so a failing case is reported by
// its name instead of by the struct's raw bytes.
void PrintTo(const CleanCase &c, std::ostream *os) { *os << c.name; }

class Cleaning : public ::testing::TestWithParam<CleanCase> {};

TEST_P(Cleaning, GivesTheCleanedText)
{
    // Compared as std::string so that a failure prints both texts readably.
    EXPECT_EQ(NettoieTexte(q(GetParam().text)).toStdString(), std::string(GetParam().cleaned));
}

// Cleaning must settle at once: the transcription files hold cleaned texts
// and the reader cleans them again before counting.
TEST_P(Cleaning, TwiceChangesNothing)
{
    // Cleaning a cleaned text must give it back unchanged for every row, the mended ones included.
    const QString once = NettoieTexte(q(GetParam().text));
    EXPECT_EQ(NettoieTexte(once), once);
}

// Traced on "the example": the leading space goes, "U" is lowered, " , " becomes one space and the
// final " ." is dropped, leaving "un deux trois". Only the ASCII capitals A to Z change, so "É"
// stays while "COLE" is lowered.
INSTANTIATE_TEST_SUITE_P(Dictation, Cleaning, ::testing::Values(
    // Outputs that stay as they always were.
    CleanCase{"empty", "", ""},
    CleanCase{"one space", " ", ""},
    CleanCase{"spaces only", "    ", ""},
    CleanCase{"lone full stop", ".", ""},
    CleanCase{"lone comma", ",", ""},
    CleanCase{"lone semicolon", ";", ""},
    CleanCase{"lone CR", "\r", ""},
    CleanCase{"lone LF", "\n", ""},
    CleanCase{"lone hyphen kept", "-", "-"},
    CleanCase{"final hyphen kept", "arc-", "arc-"},
    CleanCase{"hyphenated parts joined", "arc-en-ciel", "arcenciel"},
    CleanCase{"bare line end joins words", "le\r\nchat", "lechat"},
    CleanCase{"bare CR joins words", "le\rchat", "lechat"},
    CleanCase{"three spaces become one", "le   chat", "le chat"},
    CleanCase{"capital in last place lowered", "le chaT", "le chat"},
    CleanCase{"only A to Z lowered", "ÉCOLE Été", "École Été"},
    CleanCase{"other characters kept", "l'ami\t? «oui»! 3:4 *bo", "l'ami\t? «oui»! 3:4 *bo"},
    CleanCase{"full stop, CR, LF at the end", "le chat.\r\n", "le chat"},
    CleanCase{"single spaces kept", "un deux trois", "un deux trois"},
    // Outputs mended: no space at either end, none left doubled by a mark.
    CleanCase{"leading spaces dropped", "   un deux", "un deux"},
    CleanCase{"space before final mark dropped", "un deux .", "un deux"},
    CleanCase{"trailing spaces dropped", "un deux  ", "un deux"},
    CleanCase{"mark between spaces", "un , deux ; trois - quatre", "un deux trois quatre"},
    CleanCase{"line end between spaces", "un \r\n deux", "un deux"},
    CleanCase{"the example", " Un deux , trois .", "un deux trois"},
    CleanCase{"hyphen then space at the end", "un - ", "un"},
    CleanCase{"lone mark among spaces", " - ", ""}));

// CompteMots counts spaces, so "un deux trois" gives 2. In the second line the lone comma and its
// extra space go, and eleven letters keep ten spaces.
TEST(CleaningCounts, MarksAroundWordsNoLongerAddSpaces)
{
    EXPECT_EQ(CompteMots(NettoieTexte(q(" Un deux , trois ."))), 2);
    // A correct text 2 typed with a mark between words still counts ten.
    EXPECT_EQ(CompteMots(NettoieTexte(q("a b c d e , f g h i j k."))), 10);
}

// ------------------------------------------------------------------ counting

struct CountCase {
    const char *text;
    const char *character;
    // Expected number of matches; character is used only by the CompteEOL table.
    int count;
};

void PrintTo(const CountCase &c, std::ostream *os) { *os << '"' << c.text << "\" / \"" << c.character << '"'; }

class CountingSpaces : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountingSpaces, EveryOneCounts)
{
    // Every ASCII space counts, leading, trailing and doubled ones too, so " un  deux " gives 4,
    // while a tab or a no-break space (U+00A0) gives nothing.
    EXPECT_EQ(CompteMots(q(GetParam().text)), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Dictation, CountingSpaces, ::testing::Values(
    CountCase{"", " ", 0},
    CountCase{"mot", " ", 0},
    CountCase{"un deux trois", " ", 2},
    CountCase{" un  deux ", " ", 4},
    CountCase{"\tun\u00a0deux", " ", 0}));

class CountingCharacters : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountingCharacters, OneCharacterAtATime)
{
    // The table shows that the match ignores letter case ("Aa" gives 2, and "ÉéE" gives 2 for "é")
    // but not accents, and that a two-character or empty needle counts 0.
    EXPECT_EQ(CompteEOL(q(GetParam().text), q(GetParam().character)), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Dictation, CountingCharacters, ::testing::Values(
    CountCase{"", "\n", 0},
    CountCase{"a\r\nb\r\nc", "\n", 2},
    CountCase{"a\r\nb\r\nc", "\r", 2},
    CountCase{"a\nb\n", "\n", 2},
    CountCase{"a\r\nb\r\n", "\r\n", 0},
    CountCase{"a b", "", 0},
    CountCase{"Aa", "a", 2},
    CountCase{"ÉéE", "é", 2}));

// ---------------------------------------------------------------- extracting

struct ExtractCase {
    const char *text;
    const char *separator;
    // One-based position where extraction begins.
    int start;
    const char *field;
};

void PrintTo(const ExtractCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" sep \"" << c.separator << "\" at " << c.start;
}

class ExtractingWords : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractingWords, UpToTheNextSpace)
{
    // ExtraitMot reads from start up to the next space and returns "@" when no space follows
    // start. In "le chat dort ", position 4 is "c" and the next space is at 8, giving "chat".
    EXPECT_EQ(ExtraitMot(q(GetParam().text), GetParam().start).toStdString(), std::string(GetParam().field));
}

INSTANTIATE_TEST_SUITE_P(Dictation, ExtractingWords, ::testing::Values(
    ExtractCase{"le chat dort ", " ", 1, "le"},
    ExtractCase{"le chat dort ", " ", 4, "chat"},
    ExtractCase{"le chat dort ", " ", 5, "hat"},   // inside a word: the rest of it
    ExtractCase{"le chat dort ", " ", 3, ""},      // on a space
    ExtractCase{"le chat dort", " ", 9, "@"},      // last word with no space after it
    ExtractCase{"le chat dort ", " ", 14, "@"},    // just past the end
    ExtractCase{"le chat dort ", " ", 500, "@"},
    ExtractCase{"", " ", 1, "@"},
    ExtractCase{"@ b ", " ", 1, "@"},              // a word "@" reads like the end
    ExtractCase{"le chat ", " ", 0, "le"},         // below 1 counts as 1
    ExtractCase{"le chat ", " ", -7, "le"}));

class ExtractingFields : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractingFields, UpToTheNextSeparator)
{
    // Same reading with a one-character separator: in "ba bo\rti tu\r" position 6 is the first CR,
    // so start 7 yields "ti tu". Letter case of the separator is ignored, since "x" finds "X".
    EXPECT_EQ(ExtraitLigne(q(GetParam().text), q(GetParam().separator), GetParam().start).toStdString(),
              std::string(GetParam().field));
}

INSTANTIATE_TEST_SUITE_P(Dictation, ExtractingFields, ::testing::Values(
    ExtractCase{"ba bo\rti tu\r", "\r", 1, "ba bo"},
    ExtractCase{"ba bo\rti tu\r", "\r", 7, "ti tu"},
    ExtractCase{"ba bo\rti tu", "\r", 7, "@"},      // last line without CR
    ExtractCase{"a\r\rb\r", "\r", 3, ""},
    ExtractCase{"a\r\nb\r\n", "\r\n", 1, "@"},       // two-character separator never found
    ExtractCase{"a b", "", 1, "@"},
    ExtractCase{"abcXdef", "x", 1, "abc"},
    ExtractCase{"ab", "\r", 3, "@"}));

// A walk that moves to start + length + 1 yields every word of a text ended
// by a space, then "@"; two spaces in a row yield an empty word.
struct WalkCase {
    const char *text;
    // Expected sequence of reads, ending with "@".
    std::vector<std::string> words;
};

void PrintTo(const WalkCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class WalkingWords : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkingWords, WordByWord)
{
    const QString text = q(GetParam().text);
    std::vector<std::string> words;
    int pos = 1;
    // The guard stops the loop after 100 reads, so a helper that never returns "@" fails instead
    // of hanging.
    for (int guard = 0; guard < 100; ++guard) {
        const QString w = ExtraitMot(text, pos);
        words.push_back(w.toStdString());
        // Any "@" ends the walk, so a real word "@" would end it too.
        if (w == QLatin1String("@"))
            break;
        // Skips the word and the one space after it. In "le  chat " the walk reads "le" at 1, ""
        // at 4 (the second space), "chat" at 5, then "@" at 10.
        pos += int(w.size()) + 1;
    }
    EXPECT_EQ(words, GetParam().words);
}

// Without a trailing space the last word is never returned: "chat" reads as "@".
INSTANTIATE_TEST_SUITE_P(Dictation, WalkingWords, ::testing::Values(
    WalkCase{"le petit chat ", {"le", "petit", "chat", "@"}},
    WalkCase{"le petit chat", {"le", "petit", "@"}},
    WalkCase{"le  chat ", {"le", "", "chat", "@"}},
    WalkCase{"", {"@"}},
    WalkCase{"*bo ta ", {"*bo", "ta", "@"}}));

} // namespace
