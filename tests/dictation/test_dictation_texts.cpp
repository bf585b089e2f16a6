// The count check of the five dictation texts and the texts of each class.
#include "DictationSamples.h"
#include "dictation/DictationTexts.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

using namespace DictationTexts;
using DictationSamples::words;

namespace {

// Reads a UTF-8 source literal, so accented letters reach the code under test intact.
QString q(const char *utf8) { return QString::fromUtf8(utf8); }

// Tail of the too-few message for texts 2 to 5; its leading line end puts the advice under the
// header line.
const char *const kTooFewWords =
    "\nLes mots doivent être séparés par un espace.\nSi des mots sont collés, placez\n"
    "une * devant chacun après les avoir séparés.";
const char *const kTooManyWords = "\nSi des mots sont segmentés, placez\nune * devant le mot reconstitué.";

// A text number from 1 to 5, how many spaces the answer has more or fewer than that text expects,
// and the exact message then due.
struct CountCase {
    int text;
    int delta; // spaces against the expected count
    const char *message;
};

void PrintTo(const CountCase &c, std::ostream *os) { *os << "text " << c.text << " delta " << c.delta; }

class CountCheckTable : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountCheckTable, ExactMessage)
{
    const CountCase &c = GetParam();
    // Indexed by text number, so slot 0 is unused; a count is of separating spaces, one fewer than
    // the words, so text 1 takes ten words.
    static const int expected[] = {0, 9, 10, 13, 23, 25};
    ASSERT_EQ(expectedCount(c.text), expected[c.text]);
    // Typed with doubled spaces and a final full stop: cleaning comes first.
    const QString wanted = words(QStringLiteral("m"), expected[c.text] + c.delta + 1);
    // For text 1 at delta 0: ten words behind two spaces, each gap doubled, a full stop after;
    // cleaning must give wanted back unchanged.
    const QString typed = QStringLiteral("  ") + QString(wanted).replace(" ", "  ") + ".";
    const CountCheck check = checkCount(c.text, typed);
    EXPECT_EQ(check.cleaned, wanted);
    // The sign of delta alone picks the verdict.
    EXPECT_EQ(check.verdict, c.delta < 0 ? Verdict::TooFew : c.delta > 0 ? Verdict::TooMany : Verdict::Right);
    EXPECT_EQ(check.message.toStdString(), std::string(c.message));
}

// Messages are compared byte for byte, so these templates keep the exact wording the code under
// test writes.
std::string few(int text) { return "Vérifiez le Texte " + std::to_string(text) + " : il manque des mots" + kTooFewWords; }
std::string many(int text) { return "Vérifiez le Texte " + std::to_string(text) + " : il ya trop de mots" + kTooManyWords; }

// Text 1 is counted in syllables, so both of its messages speak of syllables.
const std::string kFew1 = "Vérifiez le Texte 1 : il manque des syllabes\nLes syllabes doivent être séparées par un espace.\n"
                          "Si des syllabes sont collées, placez\nune * devant chacune après les avoir séparées.";
const std::string kMany1 = "Vérifiez le Texte 1 : il ya trop de syllabes\nSi des syllabes sont segmentées, placez\n"
                           "une * devant chacune après les avoir réunies.";
const std::string kMany2 = "Vérifiez le Texte 2 : il ya trop de mots\nVoveza doit être entré comme un seul mot.\n"
                           "Si des mots sont segmentés, placez\nune * devant le mot reconstitué.";
// Slot n serves text n; these strings are defined before the instantiation below, so they are
// alive when the rows take their c_str pointers.
const std::string kFew[] = {"", kFew1, few(2), few(3), few(4), few(5)};
const std::string kMany[] = {"", kMany1, kMany2, many(3), many(4), many(5)};

INSTANTIATE_TEST_SUITE_P(Dictation, CountCheckTable, ::testing::Values(
    CountCase{1, -1, kFew[1].c_str()}, CountCase{1, 0, ""}, CountCase{1, 1, kMany[1].c_str()},
    CountCase{2, -1, kFew[2].c_str()}, CountCase{2, 0, ""}, CountCase{2, 1, kMany[2].c_str()},
    CountCase{3, -1, kFew[3].c_str()}, CountCase{3, 0, ""}, CountCase{3, 1, kMany[3].c_str()},
    CountCase{4, -1, kFew[4].c_str()}, CountCase{4, 0, ""}, CountCase{4, 1, kMany[4].c_str()},
    CountCase{5, -1, kFew[5].c_str()}, CountCase{5, 0, ""}, CountCase{5, 1, kMany[5].c_str()}));

TEST(CountCheck, EmptyTextIsTooFew)
{
    // No words at all still yields the text's own too-few message.
    const CountCheck check = checkCount(3, QString());
    EXPECT_EQ(check.verdict, Verdict::TooFew);
    EXPECT_EQ(check.message.toStdString(), kFew[3]);
}

TEST(CountCheck, StarredWordsCountAsWords)
{
    // Fourteen items against text 3's 13 spaces: starred items count as words, and the star
    // survives cleaning.
    const CountCheck check = checkCount(3, q("*le chat *dort sur le tapis de la salle à manger du haut bleu"));
    EXPECT_EQ(check.verdict, Verdict::Right);
    EXPECT_TRUE(check.cleaned.startsWith(q("*le chat *dort")));
}

TEST(CountCheck, MarksBetweenWordsDoNotCount)
{
    // Only the ten letters count, which gives the nine spaces text 1 expects.
    EXPECT_EQ(checkCount(1, q("a - b , c ; d e f g h i j .")).verdict, Verdict::Right);
}

// A last of 0 marks a code that must be unknown.
struct ClassCase {
    const char *classe;
    int first, last;
};

void PrintTo(const ClassCase &c, std::ostream *os) { *os << '"' << c.classe << '"'; }

class ClassTextsTable : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassTextsTable, RunOfTexts)
{
    const ClassTexts t = classTexts(q(GetParam().classe));
    if (GetParam().last == 0) {
        EXPECT_FALSE(t.known());
        for (int k = 1; k <= 5; ++k)
            EXPECT_FALSE(t.contains(k));
        return;
    }
    EXPECT_TRUE(t.known());
    EXPECT_EQ(t.first, GetParam().first);
    EXPECT_EQ(t.last, GetParam().last);
}

// Letter case is ignored but the code must match whole: CE, a trailing space or CM1 give no run.
INSTANTIATE_TEST_SUITE_P(Dictation, ClassTextsTable, ::testing::Values(
    ClassCase{"CP", 1, 3}, ClassCase{"CE1", 1, 4}, ClassCase{"CE2", 2, 5},
    ClassCase{"cp", 1, 3}, ClassCase{"Ce2", 2, 5},
    ClassCase{"", 0, 0}, ClassCase{"CM1", 0, 0}, ClassCase{"CE", 0, 0}, ClassCase{"CE1 ", 0, 0}));

} // namespace
