// Whole corrections: the report's text, its positions for the styles, the
// class totals and norms, and the texts each class reads.
#include "CorrectionFixture.h"

#include "dictation/Correction.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace CorrectionFixture;

namespace {

// Converts to std::string so that gtest prints both sides of a failed EXPECT_EQ as readable text.
std::string s(const QString &text) { return text.toStdString(); }

// The CP class reads texts 1 to 3. Text 1 shows both ways a word can go: "ez" is a listed spelling
// of the key "é" and earns its point, while "x" in place of "ti" earns nothing, giving 9/10. Texts
// 4 and 5 are right, yet they get no section and no ranges.
TEST(CorrectionReport, CpReportCharacterForCharacter)
{
    DictationData d = pupil("CP");
    d.BufPart1 = q("u i ez co x ga sou mon pin dul");
    d.BufPart2 = q("sabine a vu un *chat noir elle a joué avec lui");
    d.BufPart3 = q("au mois de mai nous partiront au cirque dans le car du sentre aéré");
    // Texts outside the class are not read.
    d.BufPart4 = text4();
    d.BufPart5 = text5();

    const CorrectionResult r = correctDictation(d, testList());
    EXPECT_EQ(s(r.report), s(q(
        "Corrigé de la dictée RIDIZOV R\n\n\n"
        "Date de passation : 05/03/2024\n\n"
        "Nom : Durand\n"
        "Prénom : Léa\n"
        "Naissance : 12/07/2017\n"
        "Age : 6 ans 7 mois\n"
        "Classe : CP\n\n"
        "Phonétique = souligné  /   Usage = Gras  /   Grammaire = Italique\n\n\n"
        "TEXTE 1 :\n\n"
        "u i ez co x ga sou mon pin dul\n\n"
        "Phonétique : 9/10\n\n\n"
        "TEXTE 2 :\n\n"
        "sabine a vu un *chat noir elle a joué avec lui\n\n"
        "Phonétique : 7/8     Usage : 2/3     Grammaire : 2/2     Total : 11/13\n\n\n"
        "TEXTE 3 :\n\n"
        "au mois de mai nous partiront au cirque dans le car du sentre aéré\n\n"
        "Phonétique : 7/7     Usage : 7/8     Grammaire : 1/2     Total : 15/17\n\n\n"
        "TOTAL :\n\n"
        "Phonétique : 23/25     Usage : 9/11     Grammaire : 3/4     Total : 35/40\n"
        "CP : Zone supérieure juin (Q1=34). CE1 : Zone mediane Novembre. ")));

    // Worked out by hand: every line end is one position. (Taking the
    // length less the line feeds would put "Nom : " at 60.)
    const std::array<Range, 6> labels = {
        Range{33, 20}, Range{65, 6}, Range{78, 9}, Range{91, 12}, Range{114, 6}, Range{133, 9}};
    // Each label range is start+length over the report. The first one, {33, 20}, is "Date de
    // passation : ", which begins after the 30-character heading and its three line feeds.
    EXPECT_EQ(r.labels, labels);
    // The three legend words "souligné", "Gras" and "Italique" are 8, 4 and 8 characters long.
    const std::array<Range, 3> legend = {Range{159, 8}, Range{181, 4}, Range{203, 8}};
    EXPECT_EQ(r.legend, legend);
    // A text's reportOffset is where its transcription starts, just after its "TEXTE n :\n\n"
    // header. Its category ranges are styled from there.
    EXPECT_EQ(r.texts[0].reportOffset, 225);
    EXPECT_EQ(r.texts[1].reportOffset, 288);
    EXPECT_EQ(r.texts[2].reportOffset, 420);
    // Indexes 3 and 4 are texts 4 and 5, which CP does not read, so every category is empty.
    for (int t : {3, 4})
        EXPECT_EQ(describe(r.texts[t]), "P | U | G") << "text " << t + 1;
    // Each label, legend word and text stands where its range says.
    const QString report = r.report;
    EXPECT_EQ(s(report.mid(65, 6)), "Nom : ");
    EXPECT_EQ(s(report.mid(203, 8)), "Italique");
    EXPECT_EQ(s(report.mid(420, 2)), "au");
    // The scan stops on the slash that closes "aéré", the CP run's last key.
    EXPECT_EQ(r.indexPH, testList().indexOf(q("aérer aérez/")) + 12);
}

// CE2 reads texts 2 to 5, so the phonetic lookups begin with the first key of text 2. Text 1's
// slot keeps a zero offset and a zero total.
TEST(CorrectionReport, Ce2HasNoText1AndStartsItsLookupsWithSa)
{
    const CorrectionResult r = correctDictation(rightTexts("CE2"), testList());
    EXPECT_TRUE(r.report.contains(q("Italique\n\n\nTEXTE 2 :\n\n")));
    EXPECT_FALSE(r.report.contains(q("TEXTE 1")));
    EXPECT_TRUE(r.report.contains(q("TEXTE 5 :")));
    EXPECT_EQ(s(r.lookedUp.first()), "sa");
    EXPECT_EQ(r.texts[0].reportOffset, 0);
    EXPECT_EQ(r.texts[0].total(), 0);
    // Text 2's first credit is styled from text 2's offset.
    EXPECT_EQ(r.texts[1].reportOffset, r.report.indexOf(text2()));
}

// One row per class: the expected totals line, the norms line and the section numbers the report
// must hold.
struct ClassCase {
    const char *classe;
    const char *totals;
    const char *norms;
    const char *texts; // the sections, in order
};

// Lets gtest name a parameter by its class code alone when it reports a failure.
void PrintTo(const ClassCase &c, std::ostream *os) { *os << c.classe; }

class EveryWordRight : public ::testing::TestWithParam<ClassCase> {};

TEST_P(EveryWordRight, FullMarksAndTheClassNorms)
{
    const CorrectionResult r = correctDictation(rightTexts(GetParam().classe), testList());
    // The report must end with the "TOTAL :" header, then the totals line, one line feed and the
    // norms text.
    const QString ending = q("TOTAL :\n\n") + q(GetParam().totals) + u'\n' + q(GetParam().norms);
    EXPECT_TRUE(r.report.endsWith(ending)) << s(r.report.right(300));
    QString sections;
    // Builds a string such as "123" from the section headers found in the report, and compares it
    // with the expected sections.
    for (int t = 1; t <= 5; ++t) {
        if (r.report.contains(QStringLiteral("TEXTE %1 :").arg(t)))
            sections += QString::number(t);
    }
    EXPECT_EQ(s(sections), GetParam().texts);
}

// The lower-case "ce1" row gives the same report as "CE1", so the class code is read without
// regard to case.
INSTANTIATE_TEST_SUITE_P(Classes, EveryWordRight, ::testing::Values(
    ClassCase{"CP", "Phonétique : 25/25     Usage : 11/11     Grammaire : 4/4     Total : 40/40",
              "CP : Zone supérieure juin (Q1=34). CE1 : Zone mediane Janvier. ", "123"},
    ClassCase{"CE1", "Phonétique : 34/34     Usage : 19/19     Grammaire : 15/15     Total : 68/68",
              "CE1 : Zone supérieure Juin (Q1=54). CE2 : Zone médiane Juin (Q1=75). ", "1234"},
    ClassCase{"ce1", "Phonétique : 34/34     Usage : 19/19     Grammaire : 15/15     Total : 68/68",
              "CE1 : Zone supérieure Juin (Q1=54). CE2 : Zone médiane Juin (Q1=75). ", "1234"},
    // Four spaces before "Usage" on the CE2 line.
    ClassCase{"CE2", "Phonétique : 33/33    Usage : 31/31     Grammaire : 26/26     Total : 90/90",
              "CE2 : Note élevée, hors échantillon ( Q1 Juin = 75). ", "2345"}
));

// Every checked word is "x", so all three CP texts score zero. The norms then give the CP line for
// a mark that is too low.
TEST(CorrectionReport, NothingEarnedGivesZerosAndTheLowestZone)
{
    DictationData d = pupil("CP");
    d.BufPart1 = q("x x x x x x x x x x");
    d.BufPart2 = q("x x x x x x x x x x x");
    d.BufPart3 = q("x x x x x x x x x x x x x x");
    const CorrectionResult r = correctDictation(d, testList());
    EXPECT_TRUE(r.report.contains(q("Phonétique : 0/10\n")));
    EXPECT_TRUE(r.report.endsWith(q(
        "Phonétique : 0/25     Usage : 0/11     Grammaire : 0/4     Total : 0/40\n"
        "CP : Hors échantillon, note trop faible (Q3=2). ")));
}

// With only text 4 right, the whole 28 points come from it. The CP fallback line then sees 0 and
// also reports "too low".
TEST(CorrectionReport, Ce1FallsBackWithThePointsOfTheCpTexts)
{
    // 28 points, all from text 4: the CP texts earned nothing.
    DictationData d = pupil("CE1");
    d.BufPart4 = text4();
    const CorrectionResult r = correctDictation(d, testList());
    EXPECT_TRUE(r.report.endsWith(q(
        "Total : 28/68\n"
        "CE1 : Hors échantillon, note trop faible (Q3=28). "
        "CP : Hors échantillon, note trop faible (Q3=2). ")));
}

// Text 2 gives 13 and text 4 gives 28, so the CE2 total is 41/90. The CE1 line follows the CE2
// line.
TEST(CorrectionReport, Ce2FallsBackWithItsTotalPlusTen)
{
    DictationData d = pupil("CE2");
    d.BufPart2 = text2(); // 13
    d.BufPart4 = text4(); // 28
    const CorrectionResult r = correctDictation(d, testList());
    EXPECT_TRUE(r.report.endsWith(q(
        "Total : 41/90\n"
        "CE2 : Hors échantillon, note trop faible (Q3 = 46). CE1 : Zone médiane Juin. ")));
}

// A text the class reads is reported even when it is empty: its header, an empty body and zero
// scores out of its full maximum. The 18 keys of texts 4 and 5 are still looked up, in list order.
TEST(CorrectionReport, EmptyTextsLeftUnderAChangedClass)
{
    // A CP entry, then the class changed to CE2 and the entry cancelled.
    DictationData d = rightTexts("CE2");
    d.BufPart4.clear();
    d.BufPart5.clear();
    const CorrectionResult r = correctDictation(d, testList());
    EXPECT_TRUE(r.report.contains(q(
        "TEXTE 4 :\n\n\n\n"
        "Phonétique : 0/9     Usage : 0/8     Grammaire : 0/11     Total : 0/28\n\n\n"
        "TEXTE 5 :\n\n\n\n"
        "Phonétique : 0/9     Usage : 0/12     Grammaire : 0/11     Total : 0/32\n\n\n"
        "TOTAL :")));
    // Their keys are looked up all the same.
    EXPECT_EQ(s(r.lookedUp.mid(r.lookedUp.size() - 18).join(u' ')),
              s(q("travaille magasin d'articles sportifs sort moins déjà très animée "
                  "alors directions observer feux tricolores règlent circulation protégeant "
                  "piétons")));
}

// Two calls with the same data and list must agree on the report, indexPH, every range and every
// offset.
TEST(CorrectionReport, TwoRunsAlike)
{
    DictationData d = rightTexts("CE1");
    d.BufPart2 = q("sabine a vu un *chat noir elle a *joué avec lui");
    const CorrectionResult a = correctDictation(d, testList());
    const CorrectionResult b = correctDictation(d, testList());
    EXPECT_EQ(a.report, b.report);
    EXPECT_EQ(a.indexPH, b.indexPH);
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(describe(a.texts[t]), describe(b.texts[t]));
        EXPECT_EQ(a.texts[t].reportOffset, b.texts[t].reportOffset);
    }
}

// With no phonetic list, text 1 scores 0 even though it is written right. Texts 2 and 3 keep only
// part of their points.
TEST(CorrectionReport, AnEmptyListLeavesTheModelSpellings)
{
    const CorrectionResult r = correctDictation(rightTexts("CP"), QString());
    EXPECT_TRUE(r.report.contains(q("Phonétique : 0/10\n")));
    EXPECT_EQ(r.indexPH, 9);
    EXPECT_TRUE(r.report.contains(q("Total : 8/13")));
    EXPECT_TRUE(r.report.contains(q("Total : 16/17")));
}

} // namespace
