// The wizard's first step: the number of choices, the note names, the values
// that could not be read back from a script, and the edit-mode counts.
#include "qcm/QcmData.h"
#include "qcm/WizardFirstStep.h"
#include "qcm/WizardValues.h"

#include <gtest/gtest.h>

using namespace WizardFirstStep;

namespace {

// Converts a QString to std::string so gtest can print it in failure messages.
std::string str(const QString &s)
{
    return s.toStdString();
}

// Builds first-step entries with a fixed title and the given choice-count text. The note names
// fill fields N1 onwards in order, so {} leaves every note field empty, and "" leaves that field
// empty but moves on to the next one.
Entries typed(const char *nbC, std::initializer_list<const char *> notes = {"Total"})
{
    Entries e;
    e.titre = QStringLiteral("Couleurs");
    e.nbC = QString::fromUtf8(nbC);
    int field = 0;
    for (const char *n : notes)
        e.notes[std::size_t(field++)] = QString::fromUtf8(n);
    return e;
}

TEST(WizardFirstStep, numberOfChoicesIsCheckedOnTheNumberItBeginsWith)
{
    // Each case pairs the text typed for the number of choices with the count expected from it.
    // The count comes from the number the text begins with, after leading blanks, and must lie
    // from 1 to 6. So "2.5" gives 2 and "3 choix" gives 3, while "0.5" begins with 0 and "7.5"
    // with 7, so both are refused, as are "-3", "abc" and "".
    const struct {
        const char *typed;
        qint32 nbC; // 0: refused
    } cases[] = {
        {"", 0},  {"0", 0},  {"7", 0},   {"7.5", 0},    {"abc", 0},     {"0.5", 0},  {"-3", 0},
        {"1", 1}, {"6", 6},  {"2.5", 2}, {"3 choix", 3}, {"  4", 4},    {"6.0", 6},  {"1\n7", 1},
        {"6.5", 6},
    };
    for (const auto &c : cases) {
        const Result r = check(typed(c.typed));
        if (c.nbC == 0) {
            EXPECT_EQ(r.refusal, kBadChoices) << '"' << c.typed << '"';
        } else {
            EXPECT_TRUE(r.accepted()) << '"' << c.typed << "\": " << str(r.refusal);
            EXPECT_EQ(r.NbC, c.nbC) << '"' << c.typed << '"';
        }
    }
    // The script shows the number as it was typed, on one line.
    EXPECT_EQ(check(typed("3 choix")).nbCText, QStringLiteral("3 choix"));
    // The typed text is kept apart from its line ends, so "2.5" stays "2.5" in the script even
    // though the count read from it is 2.
    EXPECT_EQ(check(typed("2.5")).nbCText, QStringLiteral("2.5"));
    EXPECT_EQ(check(typed("1\n7")).nbCText, QStringLiteral("1 7"));
}

TEST(WizardFirstStep, refusalsComeInTheirOrder)
{
    Entries titleAsComment = typed("3");
    titleAsComment.titre = QStringLiteral("//Couleurs");
    Entries everythingWrong = typed("9", {});
    everythingWrong.titre = QStringLiteral("//Couleurs");
    Entries notesWrong = typed("3", {});
    notesWrong.titre = QStringLiteral("//Couleurs");
    // A bad count wins over missing notes and a commented title, and missing notes win over a
    // commented title. The title rule speaks only once the count and notes are both right.
    const struct {
        const char *what;
        Entries entries;
        QString refusal;
    } cases[] = {
        {"no note", typed("3", {}), kNoNote},
        {"bad choices and no note", typed("0", {}), kBadChoices},
        {"everything wrong", everythingWrong, kBadChoices},
        {"no note and a title as comment", notesWrong, kNoNote},
        {"a title as comment", titleAsComment, QStringLiteral("Le titre ne peut pas commencer par //.")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(check(c.entries).refusal, c.refusal) << c.what;
    // The no-note message ends with a blank, and this comparison pins that trailing space.
    EXPECT_EQ(kNoNote, QStringLiteral("Ce QCM doit au moins calculer une note (N1 à N6) "));
}

TEST(WizardFirstStep, noteNamesArePackedInFieldOrder)
{
    // notes holds the packed names and fields their zero-based field numbers, so names in N1 and
    // N3 give fields 0 and 2. A name of only blanks counts as given, but a name of only line ends
    // is empty once made one line, so it is skipped.
    const struct {
        const char *what;
        Entries entries;
        QStringList notes;
        QList<int> fields;
    } cases[] = {
        {"fields 1 and 3", typed("3", {"Total", "", "Bonus"}), {"Total", "Bonus"}, {0, 2}},
        {"field 6 only", typed("3", {"", "", "", "", "", "Six"}), {"Six"}, {5}},
        {"a name of blanks counts", typed("3", {"", "  "}), {"  "}, {1}},
        {"a name of line ends does not", typed("3", {"\n", "Total"}), {"Total"}, {1}},
        {"six names", typed("3", {"a", "b", "c", "d", "e", "f"}), {"a", "b", "c", "d", "e", "f"}, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto &c : cases) {
        const Result r = check(c.entries);
        EXPECT_TRUE(r.accepted()) << c.what << ": " << str(r.refusal);
        EXPECT_EQ(r.notes, c.notes) << c.what;
        EXPECT_EQ(r.noteFields, c.fields) << c.what;
    }
}

TEST(WizardFirstStep, valuesBecomeOneLineWithTheirDefaults)
{
    // Line ends inside a value become one blank, so "Total\r\nsur 10" gives "Total sur 10".
    Entries e = typed("3", {"Total\r\nsur 10"});
    // The blank line collapses with its neighbour into a single blank, and the trailing blank
    // after CE1 is kept.
    e.titre = QStringLiteral("Lecture\n\nCE1 ");
    // A null or empty comment, like instructions of only line ends, falls back to "N/A". An empty
    // title falls back to "Sans Titre" instead.
    e.comment = QString();
    e.consigne = QStringLiteral("\n");
    const Result r = check(e);
    ASSERT_TRUE(r.accepted()) << str(r.refusal);
    EXPECT_EQ(r.titre, QStringLiteral("Lecture CE1 "));
    EXPECT_EQ(r.comment, QStringLiteral("N/A"));
    EXPECT_EQ(r.consigne, QStringLiteral("N/A"));
    EXPECT_EQ(r.notes, QStringList{QStringLiteral("Total sur 10")});
    EXPECT_EQ(check(typed("3")).comment, QStringLiteral("N/A"));
    Entries untitled = typed("3");
    untitled.titre.clear();
    EXPECT_EQ(check(untitled).titre, QStringLiteral("Sans Titre"));
}

TEST(WizardFirstStep, noValueMayBeginWithTwoSlashes)
{
    const struct {
        const char *what;
        std::function<void(Entries &)> change;
        // A null refusal means the entries must be accepted.
        const char *refusal; // null: accepted
    } cases[] = {
        {"title", [](Entries &e) { e.titre = "//Titre"; }, "Le titre ne peut pas commencer par //."},
        {"comment", [](Entries &e) { e.comment = "//x"; }, "Le commentaire ne peut pas commencer par //."},
        {"instructions", [](Entries &e) { e.consigne = "//x"; }, "La consigne ne peut pas commencer par //."},
        {"note N3", [](Entries &e) { e.notes[2] = "//Bonus"; }, "Le nom de la note N3 ne peut pas commencer par //."},
        {"after an empty first line", [](Entries &e) { e.titre = "\n//Titre"; }, "Le titre ne peut pas commencer par //."},
        {"one slash", [](Entries &e) { e.titre = "/Titre"; }, nullptr},
        {"inside", [](Entries &e) { e.titre = "Titre // deux"; }, nullptr},
        {"after a blank", [](Entries &e) { e.comment = " //x"; }, nullptr},
        {"on a second line", [](Entries &e) { e.consigne = "Lis\n//x"; }, nullptr},
    };
    for (const auto &c : cases) {
        Entries e = typed("3", {"Total"});
        c.change(e);
        const Result r = check(e);
        EXPECT_EQ(r.refusal, c.refusal ? QString::fromUtf8(c.refusal) : QString()) << c.what;
    }
}

TEST(WizardValues, linesAreJoinedBySingleBlanks)
{
    const struct {
        const char *typed;
        // Each run of line ends becomes one blank, and line ends at either end vanish, but blanks
        // are kept. So "a \n b" keeps both blanks around the inserted one and gives three.
        const char *line;
    } cases[] = {
        {"", ""},          {"abc", "abc"},       {"a\nb", "a b"},       {"a\r\nb", "a b"},
        {"a\rb", "a b"},   {"a\n\n\nb", "a b"},  {"\na\n", "a"},        {"\n\r\n", ""},
        {"a \n b", "a   b"}, {"  ", "  "},       {"a\xe2\x80\xa9" "b", "a b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WizardValues::oneLine(QString::fromUtf8(c.typed)), QString::fromUtf8(c.line)) << '"' << c.typed << '"';
}

TEST(WizardFirstStep, editModeKeepsItemsOnlyWhenTheyFit)
{
    // The current QCM has 140 items of 4 choices and 1 note. An edit is refused when the new
    // counts hold fewer items than that. One item takes 1 + NbC text entries and NbN answer lines,
    // so 5 choices give 700 / 6 = 116, and six notes give 600 / 6 = 100, both below 140.
    QcmData current;
    current.NbQ = 140;
    current.NbC = 4;
    current.NbN = 1;
    const struct {
        const char *what;
        const char *nbC;
        std::initializer_list<const char *> notes;
        QString refusal;
    } cases[] = {
        {"same counts", "4", {"Total"}, {}},
        {"fewer choices", "2", {"Total"}, {}},
        {"one more choice", "5", {"Total"},
         "Ce QCM a 140 items, mais avec ces nombres de choix et de notes il ne peut en garder que 116 au plus."},
        {"six notes", "1", {"a", "b", "c", "d", "e", "f"},
         "Ce QCM a 140 items, mais avec ces nombres de choix et de notes il ne peut en garder que 100 au plus."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(checkEdit(current, check(typed(c.nbC, c.notes))), c.refusal) << c.what;

    // A current QCM that a refused load left out of range is not edited.
    for (auto broken : {std::tuple{3, 7, 2}, {3, 4, 0}, {-2, 4, 2}, {200, 6, 6}}) {
        QcmData qcm;
        std::tie(qcm.NbQ, qcm.NbC, qcm.NbN) = broken;
        EXPECT_EQ(checkEdit(qcm, check(typed("3"))), kIncomplete) << qcm.NbQ << "x" << qcm.NbC << "x" << qcm.NbN;
    }
}

} // namespace
