// The passation's steps, scores and documents on small QCMs: the sheet, the
// results report and its title, the time, and the export.
#include "app/ChronoCount.h"
#include "qcm/Passation.h"
#include "qcm/PassationSheet.h"
#include "qcm/QcmData.h"
#include "qcm/ResultsExport.h"
#include "qcm/ResultsReport.h"

#include <gtest/gtest.h>

namespace {

// Converts to std::string so that gtest prints mismatching texts in full.
std::string str(const QString &s)
{
    return s.toStdString();
}

// One item, "Le ciel ?", choices bleu and rouge, one note N1 counting bleu.
QcmData couleurs()
{
    QcmData q;
    q.titre = QStringLiteral("Couleurs");
    q.comment = QStringLiteral("Test");
    q.consigne = QStringLiteral("Cochez");
    q.NbQ = 1;
    q.NbC = 2;
    q.NbN = 1;
    // TextQCM holds each item's question followed by its NbC choices, so this item fills slots 0
    // to 2.
    q.EnonceNote.set(0, QStringLiteral("N1"));
    q.TextQCM.set(0, QStringLiteral("Le ciel ?"));
    q.TextQCM.set(1, QStringLiteral("bleu"));
    q.TextQCM.set(2, QStringLiteral("rouge"));
    // RepNote slot 0 is the item's line for N1, and "1" names choice bleu.
    q.RepNote.set(0, QStringLiteral("1"));
    return q;
}

// Two items of one choice and two notes.
QcmData twoNotes()
{
    QcmData q;
    q.titre = QStringLiteral("T");
    q.comment = QStringLiteral("C");
    q.consigne = QStringLiteral("K");
    q.NbQ = 2;
    q.NbC = 1;
    q.NbN = 2;
    q.EnonceNote.set(0, QStringLiteral("Total"));
    q.EnonceNote.set(1, QStringLiteral("Bonus"));
    // With NbC = 1 each item takes two slots. No answer line is set, so every note's line is
    // empty.
    q.TextQCM.set(0, QStringLiteral("Q1"));
    q.TextQCM.set(1, QStringLiteral("oui"));
    q.TextQCM.set(2, QStringLiteral("Q2"));
    q.TextQCM.set(3, QStringLiteral("non"));
    return q;
}

// The arguments are in the order identity, age, chrono.
PassationOptions options(bool identite, bool age, bool chrono)
{
    return {identite, age, chrono};
}

TEST(PassationSheet, linesByOptions)
{
    // This is the body every case shares: the instructions, the item with its numbered choices,
    // and the results line.
    const QString items = QStringLiteral("Cochez\n\nLe ciel ?\n- 1 bleu\n- 2 rouge\n\nRésulats :  \n");
    const QString ident = QStringLiteral("Nom : \nPrénom : \nNaissance : \nDate : \n");
    const struct {
        const char *what;
        PassationOptions options;
        QString text;
    } cases[] = {
        {"none", options(false, false, false), "Couleurs\n\nTest\n\n" + items + "N1 = \n"},
        {"age without identity", options(false, true, false), "Couleurs\n\nTest\n\n" + items + "N1 = \n"},
        {"identity", options(true, false, false), "Couleurs\n\nTest\n\n" + ident + "\n" + items + "N1 = \n"},
        {"identity and age", options(true, true, false),
         "Couleurs\n\nTest\n\n" + ident + "Age : \n\n" + items + "N1 = \n"},
        {"chrono", options(false, false, true), "Couleurs\n\nTest\n\n" + items + "Temps : \nN1 = \n"},
    };
    // Age adds a line only when identity is on, so "age without identity" expects the same sheet
    // as "none". Chrono adds "Temps : " before the note lines.
    for (const auto &c : cases)
        EXPECT_EQ(str(passationSheet(couleurs(), c.options)), str(c.text)) << c.what;
}

TEST(PassationSheet, oneChoicePerItemAndTwoNotes)
{
    // The sheet lists both notes even though neither has an answer line.
    EXPECT_EQ(str(passationSheet(twoNotes(), options(false, false, true))),
              "T\n\nC\n\nK\n\nQ1\n- 1 oui\n\nQ2\n- 1 non\n\nRésulats :  \nTemps : \nTotal = \nBonus = \n");
    QcmData q = couleurs();
    q.titre = QStringLiteral("Sans Titre");
    // The sheet title is "Passation " followed by the QCM title.
    EXPECT_EQ(str(passationSheetTitle(q)), "Passation Sans Titre");
}

TEST(Scoring, contributionsOfOneAnswerLine)
{
    // Four choices; the pupil ticked choices 1 and 2.
    const struct {
        const char *line;
        int max;
        int total;
    } cases[] = {
        {"1", 1, 1}, {"3", 1, 0}, {"1-3", 2, 1}, {"13", 2, 1}, {"12", 2, 2}, {"11", 2, 2},
        {"1,3", 2, 1}, {"0", 0, 0}, {"-", 0, 0}, {"", 0, 0}, {"abc", 0, 0}, {"1234", 4, 2},
    };
    // Each digit 1 to 9 in a line adds one to the maximum. It also adds one to the total when it
    // names a ticked choice of this item. Other characters add nothing, and a repeated digit
    // counts each time, so "11" gives 2 of 2 and "1-3" gives 1 of 2.
    for (const auto &c : cases) {
        QcmData q;
        q.NbQ = 1;
        q.NbC = 4;
        q.NbN = 1;
        q.RepNote.set(0, QString::fromLatin1(c.line));
        // Slots 0 and 1 are the item's ticks for choices 1 and 2.
        q.RepBIT.set(0, true);
        q.RepBIT.set(1, true);
        Passation::score(q);
        EXPECT_EQ(q.MaxNote.at(0), c.max) << '"' << c.line << '"';
        EXPECT_EQ(q.Totaux.at(0), c.total) << '"' << c.line << '"';
    }
}

TEST(Scoring, aDigitAboveTheChoicesCountsInTheMaximumOnly)
{
    // Two items of two choices; the last item's line names choices 3 and
    // 9, which it does not have. The ticks after its own are all set: none
    // may be read for it.
    QcmData q;
    q.NbQ = 2;
    q.NbC = 2;
    q.NbN = 1;
    q.RepNote.set(0, QStringLiteral("2"));
    q.RepNote.set(1, QStringLiteral("3-9-1"));
    for (int i = 0; i < kTickSlots; ++i)
        q.RepBIT.set(i, i != 2);
    Passation::score(q);
    // The maximum is 4: one for item 1's "2", plus three for item 2's "3", "9" and "1". The total
    // is 1, because only item 1's choice 2 (slot 1) is ticked. Item 2's choice 1 (slot 2) is not
    // ticked, and its 3 and 9 add nothing even though later slots are set.
    EXPECT_EQ(q.MaxNote.at(0), 4);
    EXPECT_EQ(q.Totaux.at(0), 1);
}

TEST(Scoring, eachNoteCountsItsOwnLinesOverEveryItem)
{
    QcmData q = twoNotes();
    q.NbN = 6;
    const char *lines[2][6] = {{"1", "0", "11", "", "1", "-"}, {"1", "1", "0", "", "1-1-1", "0"}};
    for (int item = 0; item < 2; ++item)
        for (int k = 0; k < 6; ++k)
            q.RepNote.set(q.answerIndex(item, k), QString::fromLatin1(lines[item][k]));
    q.RepBIT.set(0, true);  // item 1 ticked, item 2 not
    q.Totaux.set(6, 77);    // the unused seventh entry is left alone
    Passation::score(q);
    // Worked for note 5 (k = 4): item 1's "1" is ticked, giving 1 of 1. Item 2's "1-1-1" is
    // unticked and adds three to the maximum only, so the result is 1/4.
    const int totals[] = {1, 0, 2, 0, 1, 0};
    const int maxima[] = {2, 1, 2, 0, 4, 0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(q.Totaux.at(k), totals[k]) << "note " << k;
        EXPECT_EQ(q.MaxNote.at(k), maxima[k]) << "note " << k;
    }
    EXPECT_EQ(q.Totaux.at(6), 77);
}

TEST(ResultsReport, workedExample)
{
    QcmData q = couleurs();
    // Ticks bleu, the choice that N1's line "1" counts, so the score is 1/1 and bleu is marked "*"
    // in the report.
    q.RepBIT.set(0, true);
    Passation::score(q);
    EXPECT_EQ(str(ResultsReport::text(q, options(false, false, false))),
              "Couleurs\n\nTest\n\n\nCochez\n\nLe ciel ?\n*1 bleu\n-2 rouge\n\nRésulats :  \nN1 = 1/1\n");
    // The title is "Passation ", the title, a space, the first letter of Prenom, then Nom. With
    // both names empty only the trailing space remains.
    EXPECT_EQ(str(ResultsReport::title(q)), "Passation Couleurs ");
}

TEST(ResultsReport, everyOption)
{
    QcmData q = twoNotes();
    q.RepNote.set(0, QStringLiteral("1"));
    q.RepNote.set(2, QStringLiteral("1"));
    q.RepNote.set(3, QStringLiteral("0"));
    q.RepBIT.set(1, true);
    q.Nom = QStringLiteral("Durand");
    q.Prenom = QStringLiteral("Marie");
    q.DatePass = QStringLiteral("05/03/2024");
    q.DateNaiss = QStringLiteral("05/03/2024");
    q.Age = QStringLiteral("8 ans 4 jours");
    q.TempsPas = QStringLiteral("00 : 03 : 07");
    Passation::score(q);
    const PassationOptions all = options(true, true, true);
    // With identity on and the birth date equal to the passation date, the birth date is cleared,
    // so the "Naissance" line comes out empty.
    ResultsReport::forgetUntypedBirthDate(q, all);
    EXPECT_TRUE(q.DateNaiss.isEmpty());
    // Total is 1/2: item 1's "1" is unticked and item 2's "1" is ticked at slot 1. Bonus has only
    // the line "0", so it is 0/0.
    EXPECT_EQ(str(ResultsReport::text(q, all)),
              "T\n\nC\n\nNom : Durand\nPrénom : Marie\nNaissance : \nDate : 05/03/2024\nAge : 8 ans 4 jours\n\n"
              "K\n\nQ1\n-1 oui\n\nQ2\n*1 non\n\nRésulats :  \nTemps :  00 : 03 : 07\nTotal = 1/2\nBonus = 0/0\n");
    EXPECT_EQ(str(ResultsReport::title(q)), "Passation T MDurand");
}

TEST(ResultsReport, birthDateAndTitleCases)
{
    QcmData q = couleurs();
    q.DatePass = QStringLiteral("05/03/2024");
    q.DateNaiss = QStringLiteral("05/03/2024");
    ResultsReport::forgetUntypedBirthDate(q, options(false, false, false));
    EXPECT_EQ(q.DateNaiss, QStringLiteral("05/03/2024")); // without "Identité" it stays
    q.DateNaiss = QStringLiteral("01/03/2016");
    // A birth date that differs from the passation date stays, even with identity on.
    ResultsReport::forgetUntypedBirthDate(q, options(true, false, false));
    EXPECT_EQ(q.DateNaiss, QStringLiteral("01/03/2016"));

    q.Prenom = QStringLiteral("Élodie");
    // Prenom gives only its first letter; Nom is empty here.
    EXPECT_EQ(str(ResultsReport::title(q)), "Passation Couleurs É");
}

TEST(ResultsReport, aQcmOfNoItem)
{
    QcmData q = twoNotes();
    // With no items the report lists none, but each note line is still printed, at 0/0.
    q.NbQ = 0;
    Passation::score(q);
    EXPECT_EQ(str(ResultsReport::text(q, options(false, false, false))),
              "T\n\nC\n\n\nK\n\nRésulats :  \nTotal = 0/0\nBonus = 0/0\n");
}

TEST(Passation, startClearsTheRecordTheTimeAndTheScores)
{
    QcmData q = twoNotes();
    q.Nom = q.Prenom = q.Age = q.DatePass = q.DateNaiss = q.TempsPas = QStringLiteral("x");
    q.Totaux.set(1, 3);
    q.MaxNote.set(1, 4);
    q.RepBIT.set(0, true);
    q.check2 = true;
    Passation::start(q);
    EXPECT_TRUE(q.Nom.isEmpty() && q.Prenom.isEmpty() && q.Age.isEmpty() && q.DatePass.isEmpty()
                && q.DateNaiss.isEmpty() && q.TempsPas.isEmpty());
    EXPECT_EQ(q.Totaux.at(1), 0);
    EXPECT_EQ(q.MaxNote.at(1), 0);
    // start leaves the ticks and the check flags as they were.
    EXPECT_TRUE(q.RepBIT.at(0));
    EXPECT_TRUE(q.check2);
}

TEST(Passation, itemsFillTheirChoicesAndRecordTheirTicksByStride)
{
    QcmData q;
    q.NbQ = 2;
    q.NbC = 3;
    q.NbN = 1;
    for (int i = 0; i < 8; ++i)
        q.TextQCM.set(i, QStringLiteral("t%1").arg(i));
    q.EnonceChoix.set(5, QStringLiteral("ancien"));
    q.check1 = q.check4 = true;
    // With NbC = 3 each item takes four TextQCM slots, so item 2's choices t5 to t7 fill
    // EnonceChoix 0 to 2. Slot 5 is beyond NbC and is left untouched.
    Passation::prepareItem(q, 1);
    EXPECT_EQ(q.EnonceChoix.at(0), QStringLiteral("t5"));
    EXPECT_EQ(q.EnonceChoix.at(2), QStringLiteral("t7"));
    EXPECT_EQ(q.EnonceChoix.at(5), QStringLiteral("ancien"));
    EXPECT_FALSE(q.check1 || q.check4); // a closed item window records no tick
    EXPECT_EQ(str(Passation::itemHeading(1)), "Item 2");

    q.check1 = q.check3 = q.check4 = true;
    // Item 2's ticks go to RepBIT slots 3 to 5. check1 and check3 set slots 3 and 5, while check4
    // is beyond NbC and leaves slot 6 clear.
    Passation::recordItem(q, 1);
    const bool expected[] = {false, false, false, true, false, true, false};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(q.RepBIT.at(i), expected[i]) << i;
}

TEST(Passation, TempsPasOnTwoDigitsEach)
{
    const struct {
        ChronoCount count;
        const char *text;
    } cases[] = {
        {{0, 3, 7}, "00 : 03 : 07"},
        {{1, 2, 3}, "01 : 02 : 03"},
        {{0, 10, 0}, "00 : 10 : 00"},
        {{23, 59, 59}, "23 : 59 : 59"},
    };
    // Hours, minutes and seconds are each padded to two digits and joined by " : ".
    for (const auto &c : cases)
        EXPECT_EQ(str(Passation::TempsPas(c.count)), c.text);
}

TEST(ResultsExport, separatorByFileType)
{
    // Only a ".txt" extension, in any letter case, gives a tab. Any other extension, or none,
    // gives a comma.
    EXPECT_EQ(ResultsExport::separator(QStringLiteral("/tmp/r.txt")), QLatin1Char('\t'));
    EXPECT_EQ(ResultsExport::separator(QStringLiteral("/tmp/r.TXT")), QLatin1Char('\t'));
    EXPECT_EQ(ResultsExport::separator(QStringLiteral("/tmp/r.csv")), QLatin1Char(','));
    EXPECT_EQ(ResultsExport::separator(QStringLiteral("/tmp/r.rtf")), QLatin1Char(','));
    EXPECT_EQ(ResultsExport::separator(QStringLiteral("/tmp/r")), QLatin1Char(','));
}

TEST(ResultsExport, titleAndDefaultName)
{
    const struct {
        const char *titre;
        const char *shown;
    } cases[] = {
        {"Couleurs", "Couleurs"}, {"CE1.2", "Sans titre"}, {"a/b", "Sans titre"},
        {"Lecture, CE1", "Sans titre"}, {"", ""}, {"Lecture : CE1 !", "Lecture : CE1 !"},
    };
    // A title that contains a dot, a slash or a comma is shown as "Sans titre". Colons, spaces and
    // "!" pass through, and an empty title stays empty.
    for (const auto &c : cases)
        EXPECT_EQ(str(ResultsExport::title(QString::fromUtf8(c.titre))), c.shown) << c.titre;

    QcmData q = couleurs();
    q.Prenom = QStringLiteral("Ma\\rie");
    q.Nom = QStringLiteral("Du/rand");
    // Slashes and backslashes are removed from the names, and the title follows the same rule as
    // title without changing q.titre.
    EXPECT_EQ(str(ResultsExport::defaultName(q)), "Couleurs Marie Durand");
    q.titre = QStringLiteral("Couleurs v1.2");
    EXPECT_EQ(str(ResultsExport::defaultName(q)), "Sans titre Marie Durand");
    EXPECT_EQ(q.titre, QStringLiteral("Couleurs v1.2"));
}

TEST(ResultsExport, textByTypeAndOptions)
{
    QcmData q = twoNotes();
    q.titre = QStringLiteral("Lecture v1.2");
    q.Prenom = QStringLiteral("Marie");
    q.Nom = QStringLiteral("Durand");
    // With no birth date, the identity line shows two spaces between the name and the passation
    // date.
    q.DateNaiss = QString();
    q.DatePass = QStringLiteral("05/03/2024");
    q.Age = QStringLiteral("8 ans");
    q.TempsPas = QStringLiteral("00 : 03 : 07");
    q.Totaux.set(0, 3);
    q.MaxNote.set(0, 5);
    q.Totaux.set(1, 0);
    q.MaxNote.set(1, 2);
    // The title contains a dot, so the head shows "Sans titre" after "Vernalix" and before the
    // comment.
    const QString head = QStringLiteral("Vernalix\n\nSans titre\nC\n\n");
    const struct {
        const char *what;
        PassationOptions options;
        QChar sep;
        QString text;
    } cases[] = {
        {"csv, no option", options(false, true, false), QLatin1Char(','),
         head + "\n\n,Notes,Total,Bonus\n,Scores,3,0\n,Max,5,2\n"},
        {"text, no option", options(false, false, false), QLatin1Char('\t'),
         head + "\n\n\tNotes\tTotal\tBonus\n\tScores\t3\t0\n\tMax\t5\t2\n"},
        {"csv, identity", options(true, false, false), QLatin1Char(','),
         head + "Marie Durand  05/03/2024\n\n,Notes,Total,Bonus\n,Scores,3,0\n,Max,5,2\n"},
        {"text, everything", options(true, true, true), QLatin1Char('\t'),
         head + "Marie Durand  05/03/2024 8 ans\n\n\tNotes\tTotal\tBonus\tTemps \n\tScores\t3\t0\t00 : 03 : 07\n\tMax\t5\t2\n"},
    };
    // Each row opens with an empty cell. Age shows only alongside identity. Chrono adds a "Temps "
    // column, with TempsPas on the scores row and nothing on the max row.
    for (const auto &c : cases)
        EXPECT_EQ(str(ResultsExport::text(q, c.options, c.sep)), str(c.text)) << c.what;

    // Chrono ticked after an untimed passation: an empty time cell. A note
    // name holding the separator is written as it is.
    q.TempsPas.clear();
    // With NbN = 1 only the first note's 3 of 5 is written.
    q.NbN = 1;
    q.EnonceNote.set(0, QStringLiteral("A,B"));
    EXPECT_EQ(str(ResultsExport::text(q, options(false, false, true), QLatin1Char(','))),
              str(head + "\n\n,Notes,A,B,Temps \n,Scores,3,\n,Max,5\n"));
}

} // namespace
