// The scoring of each text: stored text -> credits by category in the order
// earned (start+length in the stored text) and the keys looked up.
#include "CorrectionFixture.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace CorrectionFixture;

namespace {

// One row of the scoring table: `text` picks the scorer, `stored` is what the pupil wrote, and the
// two strings are the expected output. Credits start at 1: "u" at index 0 of text1() is reported
// as 1+1.
struct ScoreCase {
    const char *name;
    // One-based index into `scorers`, so only 1 to 5 are valid; any other value reads outside the
    // array.
    int text;
    QString stored;
    // Credits are grouped as "P … | U … | G …". Within a group they are listed in the order
    // earned, not by position, so "sabinne" gives "P 5+3 1+2 3+2".
    const char *credits; // as describe() writes them
    // Compared exactly, so order and repeats count. An empty string expects no lookup at all,
    // because joining an empty lookedUp gives "".
    const char *lookups; // keys, space-separated
    // When set, the list is built from an empty QString. Keys are still looked up, but no spelling
    // can be found, so only the scorer's built-in model spellings earn credits.
    bool emptyList = false;
};

// Lets gtest print a failing row as "text N: name" instead of dumping its bytes.
void PrintTo(const ScoreCase &c, std::ostream *os) { *os << "text " << c.text << ": " << c.name; }

// Scorers in text order; the test reaches them as scorers[text - 1].
TextScore (*const scorers[])(const QString &, PhoneticScan &) = {
    scoreText1, scoreText2, scoreText3, scoreText4, scoreText5,
};

class Scoring : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Scoring, CreditsAndLookups)
{
    const ScoreCase &c = GetParam();
    // A fresh list for each row, so an emptyList row never affects the next one.
    const PhoneticList list(c.emptyList ? QString() : testList());
    // The scan starts at position 9, the same start that expectFoundInTurn uses on the shipped
    // list. It records each key it is asked for in lookedUp.
    PhoneticScan scan(list, 9);
    // The scorer gets the scan by reference, so every lookup it makes is recorded in scan.lookedUp
    // for the second check.
    const TextScore score = scorers[c.text - 1](c.stored, scan);
    EXPECT_EQ(describe(score), std::string(c.credits));
    // Keys are joined with single spaces so the whole lookup sequence can be compared with the
    // row's string in one step.
    EXPECT_EQ(scan.lookedUp.join(u' ').toStdString(), std::string(c.lookups));
}

// A text of `words` words "x" with word k (1-based) replaced: word k then
// starts at 2k - 1.
QString only(int words, int k, const char *word)
{
    // Every word is "x" and each is followed by one space, so word k starts at 2k - 1. For
    // example, only(11, 9, "jouhé") puts word 9 at 17, and its final é at 17 + 4 = 21, which is
    // the expected "G 21+1".
    QStringList w(words, QStringLiteral("x"));
    // k is 1-based and must lie in 1..words, or the index is out of range.
    w[k - 1] = q(word);
    return w.join(u' ');
}

QString filler(int words)
{
    // All placeholder words: the "every other word alone earns nothing" row uses it to show that
    // "x" earns no credit in any position.
    return QStringList(words, QStringLiteral("x")).join(u' ');
}

// Text 1's ten keys in lookup order. Every Text1 row expects all of them, including the empty text
// and the empty list.
const char *const Keys1 = "u i é co ti ga sou mon pin dul";

// Rows for text 1. A leading "*" becomes a character of the first syllable and moves every later
// start by one. A syllable past the tenth is ignored.
INSTANTIATE_TEST_SUITE_P(Text1, Scoring, ::testing::Values(
    ScoreCase{"every syllable right", 1, text1(),
              "P 1+1 3+1 5+1 7+2 10+2 13+2 16+3 20+3 24+3 28+3 | U | G", Keys1},
    ScoreCase{"only syllable 10", 1, q("x x x x x x x x x dul"), "P 19+3 | U | G", Keys1},
    ScoreCase{"syllables 1 and 10, in that order", 1, q("hu x x x x x x x x dule"),
              "P 1+2 20+4 | U | G", Keys1},
    ScoreCase{"a syllable as its key earns nothing without the list", 1, text1(),
              "P | U | G", Keys1, true},
    ScoreCase{"a star is one of the syllable's characters", 1,
              q("*u i é co ti ga sou mon pin dul"),
              "P 4+1 6+1 8+2 11+2 14+2 17+3 21+3 25+3 29+3 | U | G", Keys1},
    ScoreCase{"capitals", 1, q("U I É CO TI GA SOU MON PIN DUL"),
              "P 1+1 3+1 5+1 7+2 10+2 13+2 16+3 20+3 24+3 28+3 | U | G", Keys1},
    ScoreCase{"empty text: every key still looked up", 1, QString(), "P | U | G", Keys1},
    ScoreCase{"too few syllables: the last one written has no space after it", 1,
              q("u i é"), "P 1+1 3+1 | U | G", Keys1},
    ScoreCase{"too many syllables", 1, text1() + q(" ga"),
              "P 1+1 3+1 5+1 7+2 10+2 13+2 16+3 20+3 24+3 28+3 | U | G", Keys1}
));

// Text 2's keys in full, expected whenever word 9 is not written "joué".
const char *const Keys2 = "sa bi ne vu chat noir joué lui";
// Expected when word 9 is exactly "joué", as in text2(): that spelling skips the joué lookup,
// while lui is still looked up.
const char *const Keys2NoJoue = "sa bi ne vu chat noir lui";

// Rows for text 2. Word 1 is scored in pieces of two letters, and seven letters score the end
// piece first. Words containing "@" and starred words earn no P; only word 9's final é earns G.
INSTANTIATE_TEST_SUITE_P(Text2, Scoring, ::testing::Values(
    ScoreCase{"every word right", 2, text2(),
              "P 1+2 3+2 5+2 10+2 16+4 21+4 33+4 43+3 | U 16+4 21+4 38+4 | G 26+4 36+1",
              Keys2NoJoue},
    ScoreCase{"capitals", 2, q("SABINE A VU UN CHAT NOIR ELLE A JOUÉ AVEC LUI"),
              "P 1+2 3+2 5+2 10+2 16+4 21+4 33+4 43+3 | U 16+4 21+4 38+4 | G 26+4 36+1",
              Keys2NoJoue},
    ScoreCase{"too many words", 2, text2() + q(" encore"),
              "P 1+2 3+2 5+2 10+2 16+4 21+4 33+4 43+3 | U 16+4 21+4 38+4 | G 26+4 36+1",
              Keys2NoJoue},
    ScoreCase{"model spellings without the list", 2, text2(),
              "P 16+4 21+4 33+4 | U 16+4 21+4 38+4 | G 26+4 36+1", Keys2NoJoue, true},
    ScoreCase{"sabin: one point on its first two letters", 2, only(11, 1, "sabin"),
              "P 1+2 | U | G", Keys2},
    ScoreCase{"sabin without the list", 2, only(11, 1, "sabin"), "P 1+2 | U | G", Keys2, true},
    ScoreCase{"seven letters: the end first", 2, only(11, 1, "sabinne"),
              "P 5+3 1+2 3+2 | U | G", Keys2},
    ScoreCase{"six letters: three pieces", 2, only(11, 1, "çabyne"),
              "P 1+2 3+2 5+2 | U | G", Keys2},
    ScoreCase{"five letters: the fifth is not tested; word 3 follows", 2,
              q("sabie x vu x x x x x x x x"), "P 1+2 3+2 9+2 | U | G", Keys2},
    ScoreCase{"four letters", 2, only(11, 1, "sabi"), "P 1+2 3+2 | U | G", Keys2},
    ScoreCase{"two letters", 2, only(11, 1, "ça"), "P 1+2 | U | G", Keys2},
    ScoreCase{"three letters: nothing, the walk goes on", 2, q("sab x vu x x x x x x x x"),
              "P 7+2 | U | G", Keys2},
    ScoreCase{"one letter: nothing, the walk goes on", 2, q("s x vu x x x x x x x x"),
              "P 5+2 | U | G", Keys2},
    ScoreCase{"word 1 has no star test", 2, only(11, 1, "*abine"), "P 3+2 5+2 | U | G", Keys2},
    ScoreCase{"alternatives only", 2, q("x x vue x chas nouar x x jouer x luit"),
              "P 5+3 11+4 16+5 26+5 34+4 | U | G", Keys2},
    ScoreCase{"stars: only word 9's final é, no lookup of joué or lui", 2,
              q("x x *vu x *chat *noir *elle x *joué *avec *lui"), "P | U | G 35+1",
              "sa bi ne vu chat noir"},
    ScoreCase{"word 9 ending in é but not listed", 2, only(11, 9, "jouhé"), "P | U | G 21+1",
              Keys2},
    ScoreCase{"words holding @", 2, q("s@bine a vu un ch@t noir elle a jou@ avec lui"),
              "P 3+2 5+2 10+2 21+4 43+3 | U 21+4 38+4 | G 26+4", Keys2},
    ScoreCase{"empty text: every word is @", 2, QString(), "P | U | G", Keys2},
    ScoreCase{"too few words: word 3 has no space after it", 2, q("sabine a vu"),
              "P 1+2 3+2 5+2 | U | G", Keys2}
));

// Text 3's keys in full, expected unless word 6 is starred.
const char *const Keys3 = "au mois partirons cirque car centre aéré";
// Expected when word 6 is starred, which skips the partirons lookup.
const char *const Keys3NoPartirons = "au mois cirque car centre aéré";

// Rows for text 3, built on fourteen words where word k starts at 2k - 1. For example, only(14, 6,
// "partiront") starts at 11 and scores 11+9.
INSTANTIATE_TEST_SUITE_P(Text3, Scoring, ::testing::Values(
    ScoreCase{"every word right", 3, text3(),
              "P 1+2 4+4 21+9 34+6 49+3 56+6 63+4 | U 1+2 4+4 12+3 16+4 34+6 49+3 56+6 63+4"
              " | G 29+1 41+4",
              Keys3},
    ScoreCase{"model spellings without the list", 3, text3(),
              "P 1+2 4+4 34+6 49+3 56+6 63+4 | U 1+2 4+4 12+3 16+4 34+6 49+3 56+6 63+4"
              " | G 29+1 41+4",
              Keys3, true},
    ScoreCase{"word 8 less its s among the alternatives", 3, only(14, 8, "sirques"),
              "P 15+7 | U | G", Keys3},
    ScoreCase{"cirques: less its s, not listed", 3, only(14, 8, "cirques"), "P | U | G", Keys3},
    ScoreCase{"word 2 tested whole", 3, only(14, 2, "mouas"), "P 3+5 | U | G", Keys3},
    ScoreCase{"partiront: tested less its t, no G", 3, only(14, 6, "partiront"),
              "P 11+9 | U | G", Keys3},
    ScoreCase{"partirond: tested less its d", 3, only(14, 6, "partirond"), "P 11+9 | U | G",
              Keys3},
    ScoreCase{"partiron: tested whole", 3, only(14, 6, "partiron"), "P 11+8 | U | G", Keys3},
    ScoreCase{"starred word 6: its final s, no lookup", 3, only(14, 6, "*partirons"),
              "P | U | G 20+1", Keys3NoPartirons},
    ScoreCase{"stars earn nothing elsewhere; their keys are still looked up", 3,
              q("*au *mois x *mai *nous x x *cirque *dans x *car x *centre *aéré"),
              "P | U | G", Keys3},
    ScoreCase{"empty text", 3, QString(), "P | U | G", Keys3}
));

// Text 4's keys in lookup order. The starred rows drop keys from it.
const char *const Keys4 = "travaille magasin d'articles sportifs sort moins déjà très animée";

// Rows for text 4. In the fully starred row, G lists only the endings as written and no key is
// looked up. With "*'articles", G 20+1 comes before G 12+1 because credits are listed in the order
// earned.
INSTANTIATE_TEST_SUITE_P(Text4, Scoring, ::testing::Values(
    ScoreCase{"every word right", 4, text4(),
              "P 7+9 25+7 33+10 53+8 67+4 94+5 116+4 121+4 126+6"
              " | U 25+7 53+8 81+5 94+5 100+4 108+3 116+4 126+6"
              " | G 12+4 42+1 34+1 60+1 70+1 72+4 85+1 87+1 112+3 121+4 131+1",
              Keys4},
    ScoreCase{"model spellings without the list", 4, text4(),
              "P 25+7 53+8 94+5 116+4 121+4 126+6"
              " | U 25+7 53+8 81+5 94+5 100+4 108+3 116+4 126+6"
              " | G 12+4 42+1 34+1 60+1 70+1 72+4 85+1 87+1 112+3 121+4 131+1",
              Keys4, true},
    ScoreCase{"stars: endings as written, no lookup at all", 4,
              q("maman *travaille dans un *magasin *d'articles pour les *sportifs elle *sort "
                "*tous les *jours *à huit *moins *cinq la *rue *est *déjà *très *animée"),
              "P | U | G 13+4 45+1 64+1 75+1 92+1 146+1", ""},
    ScoreCase{"starred word 6 with its apostrophe second", 4, only(24, 6, "*'articles"),
              "P | U | G 20+1 12+1", "travaille magasin sportifs sort moins déjà très animée"},
    ScoreCase{"darticle: no apostrophe, no s", 4, only(24, 6, "darticle"), "P 11+8 | U | G",
              Keys4},
    ScoreCase{"word 9 less its es", 4, only(24, 9, "sportifes"), "P 17+9 | U | G 25+1", Keys4},
    ScoreCase{"word 9 less its s", 4, only(24, 9, "sporttifs"), "P 17+9 | U | G 25+1", Keys4},
    ScoreCase{"word 9 singular model", 4, only(24, 9, "sportif"), "P 17+7 | U 17+7 | G", Keys4},
    ScoreCase{"word 11 ending in t but not listed", 4, only(24, 11, "sortt"), "P | U | G 25+1",
              Keys4},
    ScoreCase{"word 14 singular: U, no G", 4, only(24, 14, "jour"), "P | U 27+4 | G", Keys4},
    ScoreCase{"word 17 tested whole", 4, only(24, 17, "mouin"), "P 33+5 | U | G", Keys4},
    ScoreCase{"word 22 model without accent on the a", 4, only(24, 22, "déja"),
              "P 43+4 | U 43+4 | G", Keys4},
    ScoreCase{"word 22 less its s", 4, only(24, 22, "dégàs"), "P 43+5 | U | G", Keys4},
    ScoreCase{"word 22 less its e", 4, only(24, 22, "dejae"), "P 43+5 | U | G", Keys4},
    ScoreCase{"word 22 ending otherwise is tested whole", 4, only(24, 22, "dejat"),
              "P | U | G", Keys4},
    ScoreCase{"word 23 among the alternatives: P, no G", 4, only(24, 23, "trè"),
              "P 45+3 | U | G", Keys4},
    ScoreCase{"starred word 23: nothing, no lookup of très", 4, only(24, 23, "*très"),
              "P | U | G", "travaille magasin d'articles sportifs sort moins déjà animée"},
    ScoreCase{"word 24 singular model: P and U, no G", 4, only(24, 24, "animé"),
              "P 47+5 | U 47+5 | G", Keys4},
    ScoreCase{"word 24 less its s", 4, only(24, 24, "animés"), "P 47+6 | U | G", Keys4},
    ScoreCase{"empty text", 4, QString(), "P | U | G", Keys4}
));

// Text 5's nine keys in lookup order.
const char *const Keys5 =
    "alors directions observer feux tricolores règlent circulation protégeant piétons";

// Rows for text 5, built on 26 words where word k starts at 2k - 1. For example, word 23
// "protéjant" starts at 45 and earns P 45+9, and its "ant" earns G 51+3.
INSTANTIATE_TEST_SUITE_P(Text5, Scoring, ::testing::Values(
    ScoreCase{"every word right", 5, text5(),
              "P 22+5 44+10 79+8 92+4 97+10 112+7 123+11 138+10 162+7"
              " | U 5+8 22+5 44+10 64+6 74+4 79+8 97+10 112+7 123+11 138+10 153+8 162+7"
              " | G 12+1 18+3 33+6 53+1 55+5 85+2 92+4 106+1 116+3 145+3 168+1",
              Keys5},
    ScoreCase{"word 2 singular: U only", 5, only(26, 2, "voiture"), "P | U 3+7 | G", Keys5},
    ScoreCase{"word 3 ending in ent", 5, only(26, 3, "roulent"), "P | U | G 9+3", Keys5},
    ScoreCase{"starred word 3 loses its ent, starred word 19 keeps it", 5,
              q("x x *roulent x x x x x x x x x x x x x x x *règlent x x x x x x x"),
              "P | U | G 49+3",
              "alors directions observer feux tricolores circulation protégeant piétons"},
    ScoreCase{"word 4 tested whole", 5, only(26, 4, "alords"), "P | U | G", Keys5},
    ScoreCase{"word 4 among the alternatives", 5, only(26, 4, "alor"), "P 7+4 | U | G", Keys5},
    ScoreCase{"word 8 singular model: no G", 5, only(26, 8, "direction"),
              "P 15+9 | U 15+9 | G", Keys5},
    ScoreCase{"word 8 less its s", 5, only(26, 8, "direxions"), "P 15+9 | U | G 23+1", Keys5},
    ScoreCase{"word 14 observé: no G", 5, only(26, 14, "observé"), "P 27+7 | U 27+7 | G",
              Keys5},
    ScoreCase{"word 14 among the alternatives with its er", 5, only(26, 14, "opserver"),
              "P 27+8 | U | G 33+2", Keys5},
    ScoreCase{"word 16 feux: G and P, feux still looked up", 5, only(26, 16, "feux"),
              "P 31+4 | U | G 31+4", Keys5},
    ScoreCase{"word 16 singular: P, never G", 5, only(26, 16, "feu"), "P 31+3 | U | G", Keys5},
    ScoreCase{"starred word 16: nothing, no lookup", 5, only(26, 16, "*feux"), "P | U | G",
              "alors directions observer tricolores règlent circulation protégeant piétons"},
    ScoreCase{"word 19 règle: no G", 5, only(26, 19, "règle"), "P 37+5 | U 37+5 | G", Keys5},
    ScoreCase{"word 21 less its d", 5, only(26, 21, "sirculationd"), "P 41+12 | U | G", Keys5},
    ScoreCase{"word 21 less its s", 5, only(26, 21, "circulasions"), "P 41+12 | U | G", Keys5},
    ScoreCase{"word 23 protége ending in ent: U only", 5, only(26, 23, "protégent"),
              "P | U 45+9 | G", Keys5},
    ScoreCase{"word 23 bare protége: P and U", 5, only(26, 23, "protége"),
              "P 45+7 | U 45+7 | G", Keys5},
    ScoreCase{"word 23 through the alternatives: never U", 5, only(26, 23, "protéjant"),
              "P 45+9 | U | G 51+3", Keys5},
    ScoreCase{"starred word 23: its ant, no lookup", 5, only(26, 23, "*protégeant"),
              "P | U | G 53+3",
              "alors directions observer feux tricolores règlent circulation piétons"},
    ScoreCase{"last word singular model", 5, only(26, 26, "piéton"), "P 51+6 | U 51+6 | G",
              Keys5},
    ScoreCase{"every other word alone earns nothing", 5, filler(26), "P | U | G", Keys5},
    ScoreCase{"empty text", 5, QString(), "P | U | G", Keys5}
));

} // namespace
