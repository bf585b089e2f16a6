// The norms: every zone at both of its ends, the fall-backs and the move up.
#include "dictation/Norms.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A class code, the score, the fall-back score used once the pupil is placed in a lower class, and
// the exact message expected.
struct NormCase {
    const char *classe;
    int score;
    int fallback;
    const char *message;
};

void PrintTo(const NormCase &c, std::ostream *os)
{
    *os << c.classe << " " << c.score << " (fallback " << c.fallback << ")";
}

class Norms : public ::testing::TestWithParam<NormCase> {};

TEST_P(Norms, GivesTheZoneMessages)
{
    const NormCase &c = GetParam();
    // The messages of every class visited are joined in order, each ending in a full stop and a
    // space.
    EXPECT_EQ(TraiterResultat(c.score, c.fallback, QString::fromUtf8(c.classe)).toStdString(),
              std::string(c.message));
}

// Adjacent string literals join these fragments to the next class's line, so a row reads as the
// chain of placements; their spacing and capitals differ from class to class and must match
// exactly.
#define CP_OUT "CP : Hors échantillon, note trop faible (Q3=2). "
#define CP_UP "CP : Zone supérieure juin (Q1=34). "
#define CE1_OUT "CE1 : Hors échantillon, note trop faible (Q3=28). "
#define CE1_UP "CE1 : Zone supérieure Juin (Q1=54). "
#define CE2_OUT "CE2 : Hors échantillon, note trop faible (Q3 = 46). "

// CP bands at both ends: below 3 out of sample, then October 3–4, November 5–7 and three points a
// month up to May 23–25, June 26–32; from 33 the same score is placed again in CE1, so 40 lands in
// CE1 January and the fall-back is ignored.
INSTANTIATE_TEST_SUITE_P(CP, Norms, ::testing::Values(
    NormCase{"CP", -5, 0, CP_OUT},
    NormCase{"CP", 0, 0, CP_OUT},
    NormCase{"CP", 2, 0, CP_OUT},
    NormCase{"CP", 3, 0, "CP : Zone mediane Octobre. "},
    NormCase{"CP", 4, 0, "CP : Zone mediane Octobre. "},
    NormCase{"CP", 5, 0, "CP : Zone mediane Novembre. "},
    NormCase{"CP", 7, 0, "CP : Zone mediane Novembre. "},
    NormCase{"CP", 8, 0, "CP : Zone mediane Décembre. "},
    NormCase{"CP", 10, 0, "CP : Zone mediane Décembre. "},
    NormCase{"CP", 11, 0, "CP : Zone mediane Janvier. "},
    NormCase{"CP", 13, 0, "CP : Zone mediane Janvier. "},
    NormCase{"CP", 14, 0, "CP : Zone mediane Février. "},
    NormCase{"CP", 16, 0, "CP : Zone mediane Février. "},
    NormCase{"CP", 17, 0, "CP : Zone mediane Mars. "},
    NormCase{"CP", 19, 0, "CP : Zone mediane Mars. "},
    NormCase{"CP", 20, 0, "CP : Zone mediane Avril. "},
    NormCase{"CP", 22, 0, "CP : Zone mediane Avril. "},
    NormCase{"CP", 23, 0, "CP : Zone mediane Mai. "},
    NormCase{"CP", 25, 0, "CP : Zone mediane Mai. "},
    NormCase{"CP", 26, 0, "CP : Zone mediane Juin. "},
    NormCase{"CP", 32, 0, "CP : Zone mediane Juin. "},
    // Above June: placed again in CE1, the score unchanged.
    NormCase{"CP", 33, 99, CP_UP "CE1 : Zone mediane Octobre. "},
    NormCase{"CP", 40, 0, CP_UP "CE1 : Zone mediane Janvier. "},
    NormCase{"cp", 3, 0, "CP : Zone mediane Octobre. "}
));

// CE1 below 33 drops to CP with the fall-back, not the score: 20 gives CP April, 2 gives CP out of
// sample, 35 gives CP's year-end line rather than a move up. Bands run from October 33–34 to June
// 48–51, spelt médiane from June on; from 52 the score moves to CE2, where 68 falls in June.
INSTANTIATE_TEST_SUITE_P(CE1, Norms, ::testing::Values(
    NormCase{"CE1", 30, 20, CE1_OUT "CP : Zone mediane Avril. "},
    NormCase{"CE1", 32, 2, CE1_OUT CP_OUT},
    NormCase{"CE1", 20, 35, CE1_OUT "CP : Fin d'année scolaire. "},
    NormCase{"CE1", 33, 0, "CE1 : Zone mediane Octobre. "},
    NormCase{"CE1", 34, 0, "CE1 : Zone mediane Octobre. "},
    NormCase{"CE1", 35, 0, "CE1 : Zone mediane Novembre. "},
    NormCase{"CE1", 36, 0, "CE1 : Zone mediane Novembre. "},
    NormCase{"CE1", 37, 0, "CE1 : Zone mediane Décembre. "},
    NormCase{"CE1", 38, 0, "CE1 : Zone mediane Décembre. "},
    NormCase{"CE1", 39, 0, "CE1 : Zone mediane Janvier. "},
    NormCase{"CE1", 40, 0, "CE1 : Zone mediane Janvier. "},
    NormCase{"CE1", 41, 0, "CE1 : Zone mediane Février. "},
    NormCase{"CE1", 42, 0, "CE1 : Zone mediane Mars. "},
    NormCase{"CE1", 43, 0, "CE1 : Zone mediane Mars. "},
    NormCase{"CE1", 44, 0, "CE1 : Zone mediane Avril. "},
    NormCase{"CE1", 45, 0, "CE1 : Zone mediane Avril. "},
    NormCase{"CE1", 46, 0, "CE1 : Zone mediane Mai. "},
    NormCase{"CE1", 47, 0, "CE1 : Zone mediane Mai. "},
    NormCase{"CE1", 48, 0, "CE1 : Zone médiane Juin. "},
    NormCase{"CE1", 51, 0, "CE1 : Zone médiane Juin. "},
    NormCase{"CE1", 52, 0, CE1_UP "CE2 : Zone médiane Octobre. "},
    NormCase{"CE1", 68, 0, CE1_UP "CE2 : Zone médiane Juin (Q1=75). "}
));

// CE2 below 52 drops to CE1 with the fall-back, 40 giving January; its bands run from October
// 52–53 to June 64–75, and from 76 the score is reported high and out of sample, with no class
// above.
INSTANTIATE_TEST_SUITE_P(CE2, Norms, ::testing::Values(
    NormCase{"CE2", 50, 40, CE2_OUT "CE1 : Zone mediane Janvier. "},
    // The same fallback serves the second fall-back.
    NormCase{"CE2", 50, 30, CE2_OUT CE1_OUT "CP : Zone mediane Juin. "},
    NormCase{"CE2", 51, 0, CE2_OUT CE1_OUT CP_OUT},
    // After a fall-back there is no move up.
    NormCase{"CE2", 50, 55, CE2_OUT "CE1 : Fin d'année scolaire. "},
    NormCase{"CE2", 40, 50, CE2_OUT "CE1 : Zone médiane Juin. "},
    NormCase{"CE2", 52, 0, "CE2 : Zone médiane Octobre. "},
    NormCase{"CE2", 53, 0, "CE2 : Zone médiane Octobre. "},
    NormCase{"CE2", 54, 0, "CE2 : Zone médiane Novembre. "},
    NormCase{"CE2", 55, 0, "CE2 : Zone médiane Novembre. "},
    NormCase{"CE2", 56, 0, "CE2 : Zone médiane Décembre. "},
    NormCase{"CE2", 57, 0, "CE2 : Zone médiane Janvier. "},
    NormCase{"CE2", 58, 0, "CE2 : Zone médiane Janvier. "},
    NormCase{"CE2", 59, 0, "CE2 : Zone médiane Février. "},
    NormCase{"CE2", 60, 0, "CE2 : Zone médiane Mars. "},
    NormCase{"CE2", 61, 0, "CE2 : Zone médiane Mars. "},
    NormCase{"CE2", 62, 0, "CE2 : Zone médiane Avril. "},
    NormCase{"CE2", 63, 0, "CE2 : Zone médiane Mai. "},
    NormCase{"CE2", 64, 0, "CE2 : Zone médiane Juin (Q1=75). "},
    NormCase{"CE2", 75, 0, "CE2 : Zone médiane Juin (Q1=75). "},
    NormCase{"CE2", 76, 0, "CE2 : Note élevée, hors échantillon ( Q1 Juin = 75). "},
    NormCase{"CE2", 90, 0, "CE2 : Note élevée, hors échantillon ( Q1 Juin = 75). "}
));

// Codes are matched whole: empty, unknown, a prefix or a trailing space all give an empty string.
INSTANTIATE_TEST_SUITE_P(OtherCodes, Norms, ::testing::Values(
    NormCase{"", 40, 0, ""},
    NormCase{"CM1", 40, 0, ""},
    NormCase{"CE", 40, 0, ""},
    NormCase{"CE1 ", 40, 0, ""}
));

} // namespace
