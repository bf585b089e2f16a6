// The syllable-group generator.
#include "dictation/SyllableGroups.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

using namespace SyllableGroups;

namespace {

// Turns the UTF-8 literals into QString so the accented syllables survive.
QString q(const char *utf8) { return QString::fromUtf8(utf8); }

struct GroupCase {
    const char *name;
    // Lines are separated by "\r". Any text after the last "\r" still counts as a line.
    const char *text; // "\r" for the editor's line breaks
    Outcome outcome;
    // On success, each line is echoed with a space added after it, then an empty line, then the
    // groups, each followed by a space.
    const char *result; // "\n" is the platform line end here
};

void PrintTo(const GroupCase &c, std::ostream *os) { *os << c.name; }

class Generating : public ::testing::TestWithParam<GroupCase> {};

TEST_P(Generating, LinesThenGroups)
{
    const Result r = generate(q(GetParam().text));
    EXPECT_EQ(r.outcome, GetParam().outcome);
    EXPECT_EQ(r.text.toStdString(), std::string(GetParam().result));
}

// Groups take one syllable from each line, with the first line's syllable changing fastest: "ba
// bo" and "ti tu" give bati boti batu botu. A double space yields an empty syllable, so "a  b"
// with "c" gives ac c bc. Two to four lines are accepted.
INSTANTIATE_TEST_SUITE_P(Dictation, Generating, ::testing::Values(
    GroupCase{"two lines", "ba bo\rti tu\r", Outcome::Done, "ba bo \nti tu \n\nbati boti batu botu "},
    GroupCase{"three lines", "a b\rc\re f\r", Outcome::Done, "a b \nc \ne f \n\nace bce acf bcf "},
    // Text after the last line break is a line of its own.
    GroupCase{"trailing line", "ba bo\rti tu", Outcome::Done, "ba bo \nti tu \n\nbati boti batu botu "},
    GroupCase{"trailing third line", "a b\rc d\re f", Outcome::Done,
              "a b \nc d \ne f \n\nace bce ade bde acf bcf adf bdf "},
    GroupCase{"empty line", "a b\r\rc d\r", Outcome::Done, "a b \n \nc d \n\nac bc ad bd "},
    GroupCase{"two spaces", "a  b\rc\r", Outcome::Done, "a  b \nc \n\nac c bc "},
    GroupCase{"leading space", " a\rb\r", Outcome::Done, " a \nb \n\nb ab "},
    GroupCase{"four single syllables", "a\rb\rc\rd\r", Outcome::Done, "a \nb \nc \nd \n\nabcd "},
    GroupCase{"accents kept", "pé lè\rçu\r", Outcome::Done, "pé lè \nçu \n\npéçu lèçu "},
    GroupCase{"one line", "ba bo\r", Outcome::TooFewLines, ""},
    GroupCase{"one line without break", "ba bo", Outcome::TooFewLines, ""},
    GroupCase{"nothing", "", Outcome::TooFewLines, ""},
    GroupCase{"five lines", "a\rb\rc\rd\re\r", Outcome::TooManyLines, ""},
    GroupCase{"five with empty lines", "a\r\r\r\rb\r", Outcome::TooManyLines, ""},
    GroupCase{"four breaks and a trailing line", "a\rb\rc\rd\re", Outcome::TooManyLines, ""},
    GroupCase{"many breaks", "\r\r\r\r\r\r\r\r\r\r\r\r", Outcome::TooManyLines, ""}));

// Lines of n syllables "x", "y"...
QString line(int syllables, const QString &syllable = QStringLiteral("x"))
{
    // Repeats the same syllable, so only the count per line matters, not the content.
    QStringList s;
    for (int i = 0; i < syllables; ++i)
        s << syllable;
    // Every line ends in "\r", so concatenating calls gives one line per call.
    return s.join(QLatin1Char(' ')) + QLatin1Char('\r');
}

struct BoundCase {
    const char *name;
    QString text;
    Outcome outcome;
    // The expected number of groups. It is only checked when the outcome is Done.
    qint64 groups;
};

void PrintTo(const BoundCase &c, std::ostream *os) { *os << c.name; }

class Bounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(Bounds, GroupsAndLength)
{
    const Result r = generate(GetParam().text);
    EXPECT_EQ(r.outcome, GetParam().outcome);
    if (r.outcome == Outcome::Done) {
        // The groups begin just after the first empty line, the "\n\n" following the echoed lines.
        const qsizetype start = r.text.indexOf(QStringLiteral("\n\n")) + 2;
        // Each group ends in exactly one space, so counting spaces counts groups. For example, 100
        // × 1000 gives 100000.
        EXPECT_EQ(r.text.mid(start).count(QLatin1Char(' ')), GetParam().groups);
        EXPECT_LE(r.text.size(), MaxLength);
    } else {
        // A refused input must give no text at all.
        EXPECT_TRUE(r.text.isEmpty());
    }
}

// 100 × 1000 = 100 000 groups is accepted, while 11 × 9091 = 100 001 is refused. The length rows
// differ only in syllable size: groups of 30 "o" + "x" + space are 32 characters, or 3 200 000 for
// 100 000 groups, and are refused. With 10 "o" the groups total 1 200 000 and are accepted.
INSTANTIATE_TEST_SUITE_P(Dictation, Bounds, ::testing::Values(
    BoundCase{"100 000 groups", line(100) + line(1000), Outcome::Done, 100000},
    BoundCase{"100 001 groups", line(11) + line(9091), Outcome::TooManyGroups, 0},
    // 300^4 wraps past 2^31 in 32 bits; counted in 64 it is refused.
    BoundCase{"product past 2^31", line(300) + line(300) + line(300) + line(300), Outcome::TooManyGroups, 0},
    // 65536^2 is 2^32: a 32-bit product would be 0.
    BoundCase{"product of 2^32", line(65536) + line(65536), Outcome::TooManyGroups, 0},
    // Few groups, but each too long.
    BoundCase{"2 000 000 characters", line(1, QString(30, QLatin1Char('o'))) + line(100000), Outcome::TooManyGroups, 0},
    BoundCase{"under 2 000 000 characters", line(1, QString(10, QLatin1Char('o'))) + line(100000), Outcome::Done,
              100000}));

TEST(GeneratingMessages, ExactTexts)
{
    // The messages are compared character for character, so any change to their wording or
    // punctuation fails here.
    EXPECT_EQ(messageEditorClosed().toStdString(),
              "Entrez les groupes de syllabes dans l'éditeur.\nSéparez chaque syllabe par un espace,\n"
              "chaque groupe de syllabes par un saut de ligne.");
    EXPECT_EQ(message(Outcome::TooFewLines).toStdString(),
              "Entrez au moins deux groupes de syllabes dans l'éditeur,.\nSéparez chaque groupe de syllabes\n"
              "par un saut de ligne.");
    EXPECT_EQ(message(Outcome::TooManyLines).toStdString(),
              "Entrez quatre lignes de syllabes maximum.\ndans l'éditeur.\n"
              "Dans chaque ligne chaque syllabe doit être séparée par un espace.");
    EXPECT_EQ(message(Outcome::TooManyGroups).toStdString(),
              "Trop de groupes de syllabes : 100 000 au plus. Réduisez le nombre de syllabes par ligne.");
    // Done has no message.
    EXPECT_TRUE(message(Outcome::Done).isEmpty());
}

} // namespace
