// The wizard's item loop on its working copy: storing an item, its
// refusals, "Précédent", the item count, the conversion of the items of an
// edited QCM to new counts, the last check of the answer lines and the
// commit into the current QCM.
#include "ScriptFixture.h"
#include "WizardFixture.h"

#include "qcm/ItemLayout.h"
#include "qcm/WizardRun.h"

#include <gtest/gtest.h>

namespace {

using Outcome = WizardRun::Outcome;
using F = WizardFixture;

// Converts a QString to std::string so gtest can print it in failure messages.
std::string str(const QString &s)
{
    return s.toStdString();
}

WizardRun creation(const QString &nbC, const QStringList &notes)
{
    // A creation run starts from an empty QcmData with the first step's counts.
    return WizardRun(QcmData(), WizardFirstStep::check(F::firstStep(nbC, notes)), false);
}

WizardRun editing(const QcmData &current, const QString &nbC, const QStringList &notes)
{
    // Checks on the way that the first step is accepted and that checkEdit lets the current items
    // fit, so every edit test starts from an allowed edit.
    const WizardFirstStep::Result step = WizardFirstStep::check(F::firstStep(nbC, notes));
    EXPECT_TRUE(step.accepted()) << str(step.refusal);
    EXPECT_EQ(WizardFirstStep::checkEdit(current, step), QString());
    return WizardRun(current, step, true);
}

// "Suivant" on the item shown, as loaded.
void next(WizardRun &run)
{
    // Past the stored items, storedItem is empty and an empty ItemEntries is validated instead.
    ItemEntries shown = run.storedItem().value_or(ItemEntries());
    ASSERT_EQ(run.validate(shown, false).outcome, Outcome::Stored);
}

TEST(WizardRun, storingAnItemFillsEmptyValuesAndMovesTheCursors)
{
    WizardRun run = creation("3", {"Total", "Bonus"});
    ItemEntries e = F::item("Quelle couleur ?", {"bleu", "", "vert"}, {"1-3", ""});
    const WizardRun::Validation v = run.validate(e, false);
    ASSERT_EQ(v.outcome, Outcome::Stored) << str(v.message);
    const QcmData &qcm = run.qcm();
    EXPECT_EQ(qcm.TextQCM.at(0), QStringLiteral("Quelle couleur ?"));
    EXPECT_EQ(qcm.TextQCM.at(1), QStringLiteral("bleu"));
    EXPECT_EQ(qcm.TextQCM.at(2), QStringLiteral("N/A"));
    EXPECT_EQ(qcm.TextQCM.at(3), QStringLiteral("vert"));
    EXPECT_EQ(qcm.RepNote.at(0), QStringLiteral("1-3"));
    EXPECT_EQ(qcm.RepNote.at(1), QStringLiteral("0"));
    EXPECT_EQ(qcm.IndexEdition, 4);
    EXPECT_EQ(qcm.IndexEditNotes, 2);
    // The window shows the "0" it got, and the empty choice stays empty.
    EXPECT_EQ(e.answers[1], QStringLiteral("0"));
    EXPECT_TRUE(e.choices[1].isEmpty());
    EXPECT_EQ(run.itemCount(), 1);
}

TEST(WizardRun, valuesAreStoredOnOneLine)
{
    WizardRun run = creation("2", {"Total"});
    // A choice of blanks is kept as it is, while an answer of only line ends is empty once made
    // one line and becomes "0".
    ItemEntries e = F::item("Lis la phrase :\n\nLe chat dort.\n", {"  ", "oui\r\nnon"}, {"\n"});
    ASSERT_EQ(run.validate(e, false).outcome, Outcome::Stored);
    EXPECT_EQ(run.qcm().TextQCM.at(0), QStringLiteral("Lis la phrase : Le chat dort."));
    EXPECT_EQ(run.qcm().TextQCM.at(1), QStringLiteral("  "));
    EXPECT_EQ(run.qcm().TextQCM.at(2), QStringLiteral("oui non"));
    EXPECT_EQ(run.qcm().RepNote.at(0), QStringLiteral("0"));
}

TEST(WizardRun, aRefusedItemStoresNothing)
{
    // Answer lines are checked before the question and choices, and the first bad one is named. A
    // bad Total wins over a commented question, and Bonus "7" is reported before Extra "9".
    const QStringList notes = {"Total", "Bonus", "Extra"};
    const struct {
        const char *what;
        ItemEntries entries;
        QString message;
    } cases[] = {
        {"choice 4 of 3", F::item("Q", {"a", "b", "c"}, {"4", "1", "1"}),
         "La valeur pour la note Total n'est pas valide..."},
        {"notes 2 and 3", F::item("Q", {"a", "b", "c"}, {"1", "7", "9"}),
         "La valeur pour la note Bonus n'est pas valide..."},
        {"question as comment", F::item("//Q", {"a", "b", "c"}, {"1", "1", "1"}),
         "La question ne peut pas commencer par //."},
        {"question as comment on its second line", F::item("\n//Q", {"a"}, {}),
         "La question ne peut pas commencer par //."},
        {"choice 2 as comment", F::item("Q", {"a", "//b", "c"}, {"1", "1", "1"}),
         "Le choix 2 ne peut pas commencer par //."},
        {"answer line as comment", F::item("Q", {"a", "b", "c"}, {"1", "//1", "1"}),
         "La valeur pour la note Bonus ne peut pas commencer par //."},
        {"answer lines are tested first", F::item("//Q", {"a", "b", "c"}, {"5", "1", "1"}),
         "La valeur pour la note Total n'est pas valide..."},
    };
    for (const auto &c : cases) {
        WizardRun run = creation("3", notes);
        // Comparing the whole copy before and after proves that a refusal leaves no partial write.
        const QcmData before = run.qcm();
        ItemEntries e = c.entries;
        const WizardRun::Validation v = run.validate(e, false);
        EXPECT_EQ(v.outcome, Outcome::Refused) << c.what;
        EXPECT_EQ(v.message, c.message) << c.what;
        EXPECT_TRUE(run.qcm() == before) << c.what;
        EXPECT_EQ(run.itemCount(), 0) << c.what;
    }
}

TEST(WizardRun, theLastItemThatFitsAndTheFirstThatDoesNot)
{
    // most is the item limit for each count of choices and notes. The figures match the smaller of
    // 700 / (1 + NbC) and 600 / NbN, the text entries and answer lines that the six-and-six check
    // below fills. For example, "3" with 1 note gives min(175, 600) = 175, and "1" with 2 notes
    // gives min(350, 300) = 300.
    const struct {
        const char *nbC;
        int notes;
        int most;
    } cases[] = {{"6", 6, 100}, {"1", 1, 350}, {"2", 6, 100}, {"3", 1, 175}, {"6", 1, 100}, {"1", 2, 300}};
    for (const auto &c : cases) {
        QStringList notes;
        for (int k = 0; k < c.notes; ++k)
            notes << QStringLiteral("N%1").arg(k + 1);
        WizardRun run = creation(QString::fromLatin1(c.nbC), notes);
        const int nbC = run.qcm().NbC;
        for (int q = 0; q < c.most; ++q) {
            // Each item gives one choice and no answers. The empty choices become "N/A" and the
            // empty answers "0", so every item is accepted until the QCM is full.
            ItemEntries e = F::item(QStringLiteral("Q%1").arg(q + 1), {"x"}, {});
            ASSERT_EQ(run.validate(e, false).outcome, Outcome::Stored) << c.nbC << "x" << c.notes << " item " << q + 1;
        }
        // The last item sits at the very end of the lists it fills.
        const QcmData &qcm = run.qcm();
        EXPECT_EQ(qcm.TextQCM.at(qcm.questionIndex(c.most - 1)), QStringLiteral("Q%1").arg(c.most));
        EXPECT_LE(qcm.choiceIndex(c.most - 1, nbC - 1), kTextSlots - 1);
        EXPECT_LE(qcm.answerIndex(c.most - 1, c.notes - 1), kAnswerSlots - 1);
        const QcmData full = run.qcm();
        ItemEntries e = F::item(QStringLiteral("Un de trop"), {"x"}, {"1"});
        // The extra item is refused with the limit in its message, and the working copy and the
        // count stay as they were.
        const WizardRun::Validation v = run.validate(e, false);
        EXPECT_EQ(v.outcome, Outcome::Refused);
        EXPECT_EQ(v.message, QStringLiteral("Ce QCM est complet : %1 items au plus.").arg(c.most));
        EXPECT_TRUE(run.qcm() == full);
        EXPECT_EQ(run.itemCount(), c.most);
    }
    // With six of each the hundredth item fills entries 693 to 699 and
    // answer lines 594 to 599.
    WizardRun run = creation("6", {"a", "b", "c", "d", "e", "f"});
    for (int q = 0; q < 100; ++q) {
        ItemEntries e = F::item("Q", {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5", "6"});
        ASSERT_EQ(run.validate(e, false).outcome, Outcome::Stored);
    }
    EXPECT_EQ(run.qcm().TextQCM.at(693), QStringLiteral("Q"));
    EXPECT_EQ(run.qcm().TextQCM.at(699), QStringLiteral("6"));
    EXPECT_EQ(run.qcm().RepNote.at(599), QStringLiteral("6"));
}

TEST(WizardRun, previousStoresTheItemAndStepsBack)
{
    const QcmData current = loadedQcm(ScriptFixture::small()); // 3 items, 4 choices, 2 notes
    WizardRun run = editing(current, "4", {"Total", "Bonus"});
    next(run);
    next(run);
    ASSERT_EQ(run.qcm().IndexEdition, 10);
    ASSERT_EQ(run.qcm().IndexEditNotes, 4);

    // Refused: nothing stored, the cursors stay on the third item.
    ItemEntries bad = F::item("Nouvelle question", {"a", "b", "c", "d"}, {"5", "1"});
    // With back set, a refused item neither stores nor moves, and storedItem still gives the
    // loaded item 3.
    EXPECT_EQ(run.validate(bad, true).outcome, Outcome::Refused);
    EXPECT_EQ(run.qcm().IndexEdition, 10);
    EXPECT_EQ(run.storedItem()->question, QStringLiteral("La neige est ?"));

    ItemEntries changed = F::item("Nouvelle question", {"a", "b", "c", "d"}, {"4", "1"});
    EXPECT_EQ(run.validate(changed, true).outcome, Outcome::Stored);
    EXPECT_EQ(run.qcm().IndexEdition, 5);
    EXPECT_EQ(run.qcm().IndexEditNotes, 2);
    for (int i = 10; i <= 14; ++i)
        EXPECT_EQ(run.qcm().TextQCM.at(i), QStringList({"Nouvelle question", "a", "b", "c", "d"})[i - 10]);
    EXPECT_EQ(run.qcm().RepNote.at(4), QStringLiteral("4"));
    EXPECT_EQ(run.qcm().RepNote.at(5), QStringLiteral("1"));
    EXPECT_EQ(run.itemCount(), 3);
}

TEST(WizardRun, itemCountIsTheMostItemsStored)
{
    const QcmData five = loadedQcm(ScriptFixture::generated(5, 3, 2));
    const ItemEntries typedItem = F::item("Ajoutée", {"a", "b", "c"}, {"1", "2"});
    // count is the most items ever stored, which is also finished().NbQ. A creation run built on
    // five starts at 0 because the current items are not taken over, while an edit run counts its
    // five loaded items from the start.
    const struct {
        const char *what;
        bool edit;
        std::function<void(WizardRun &)> steps;
        qint32 count;
    } cases[] = {
        {"creation, Quitter on the first item", false, [](WizardRun &) {}, 0},
        {"creation, three items", false,
         [&](WizardRun &r) {
             for (int i = 0; i < 3; ++i) {
                 ItemEntries e = typedItem;
                 r.validate(e, false);
             }
         },
         3},
        {"edit, Quitter on item 1", true, [](WizardRun &) {}, 5},
        {"edit, Suivant to item 3", true, [](WizardRun &r) { next(r); next(r); }, 5},
        {"edit, a sixth item appended", true,
         [&](WizardRun &r) {
             for (int i = 0; i < 5; ++i)
                 next(r);
             ItemEntries e = typedItem;
             r.validate(e, false);
         },
         6},
        {"edit, two appended then Précédent", true,
         [&](WizardRun &r) {
             for (int i = 0; i < 5; ++i)
                 next(r);
             // The sixth item is stored moving forward. The seventh is stored with back set, which
             // returns to item 6, and item 6 is stored again going back to item 5. The count stays
             // at 7, the furthest reached, even though the cursor is back on item 5.
             ItemEntries sixth = typedItem;
             r.validate(sixth, false);
             ItemEntries seventh = typedItem;
             r.validate(seventh, true);
             ItemEntries back = typedItem;
             r.validate(back, true);
         },
         7},
    };
    for (const auto &c : cases) {
        WizardRun run = c.edit ? editing(five, "3", {"Total", "Bonus"})
                               : WizardRun(five, WizardFirstStep::check(F::firstStep("3", {"T"})), false);
        c.steps(run);
        EXPECT_EQ(run.itemCount(), c.count) << c.what;
        EXPECT_EQ(run.finished().NbQ, c.count) << c.what;
    }
}

TEST(WizardRun, anAppendedItemRevisitedShowsWhatWasStored)
{
    WizardRun run = editing(loadedQcm(ScriptFixture::small()), "4", {"Total", "Bonus"});
    for (int i = 0; i < 3; ++i)
        next(run);
    EXPECT_FALSE(run.storedItem().has_value()); // a new item opens empty

    // "Précédent" on the new item left empty adds nothing.
    ItemEntries empty;
    // Going back from an empty new item returns WentBack, steps to item 3 (index 2), keeps the
    // count at 3 and does not fill the answers with "0".
    EXPECT_EQ(run.validate(empty, true).outcome, Outcome::WentBack);
    EXPECT_EQ(run.currentItem(), 2);
    EXPECT_EQ(run.itemCount(), 3);
    EXPECT_TRUE(empty.answers[0].isEmpty());

    next(run);
    ItemEntries fourth = F::item("Quatrième", {"a", "b"}, {"1", ""});
    // Stored with back set, item 4 is added and the cursor returns to item 3. next then shows item
    // 4 as it was stored, with its "N/A" and "0" filled in.
    EXPECT_EQ(run.validate(fourth, true).outcome, Outcome::Stored);
    EXPECT_EQ(run.itemCount(), 4);
    next(run);
    ASSERT_TRUE(run.storedItem().has_value());
    EXPECT_EQ(run.storedItem()->question, QStringLiteral("Quatrième"));
    EXPECT_EQ(run.storedItem()->choices[2], QStringLiteral("N/A"));
    EXPECT_EQ(run.storedItem()->answers[1], QStringLiteral("0"));
}

// The expected choices and answers of item 3 after a conversion.
struct Converted {
    QStringList choices; // of item 3
    QStringList answers; // of item 3
};

TEST(ItemLayout, itemsKeepTheirValuesUnderNewCounts)
{
    // Item 3 of the small script: "La neige est ?", blanche, froide,
    // chaude, bleue; Total "12", Bonus "4".
    const QcmData small = loadedQcm(ScriptFixture::small());
    const struct {
        const char *what;
        qint32 nbC;
        QList<int> sources;
        Converted item3;
    } cases[] = {
        {"choices 4 to 2", 2, {0, 1}, {{"blanche", "froide"}, {"12", "4"}}},
        {"choices 4 to 6", 6, {0, 1}, {{"blanche", "froide", "chaude", "bleue", "N/A", "N/A"}, {"12", "4"}}},
        {"first note removed", 4, {1}, {{"blanche", "froide", "chaude", "bleue"}, {"4"}}},
        {"second note removed", 4, {0}, {{"blanche", "froide", "chaude", "bleue"}, {"12"}}},
        {"a note added", 4, {0, 1, -1}, {{"blanche", "froide", "chaude", "bleue"}, {"12", "4", "0"}}},
        {"notes swapped, one added first", 1, {-1, 1, 0}, {{"blanche"}, {"0", "4", "12"}}},
    };
    for (const auto &c : cases) {
        QcmData qcm = small;
        // Rewrites the first 3 items to nbC choices and one note per source. A source is the old
        // note index whose answers are kept, and -1 adds a note answered "0". Choices past the new
        // count are dropped, new choices become "N/A", and the questions stay as they were.
        convertItems(qcm, 3, c.nbC, c.sources);
        EXPECT_EQ(qcm.NbC, c.nbC) << c.what;
        EXPECT_EQ(qcm.NbN, c.sources.size()) << c.what;
        for (qint64 q = 0; q < 3; ++q)
            EXPECT_EQ(qcm.TextQCM.at(qcm.questionIndex(q)), small.TextQCM.at(small.questionIndex(q))) << c.what;
        QStringList choices, answers;
        for (int i = 0; i < qcm.NbC; ++i)
            choices << qcm.TextQCM.at(qcm.choiceIndex(2, i));
        for (int k = 0; k < qcm.NbN; ++k)
            answers << qcm.RepNote.at(qcm.answerIndex(2, k));
        EXPECT_EQ(choices, c.item3.choices) << c.what;
        EXPECT_EQ(answers, c.item3.answers) << c.what;
        // The first item moved the same way.
        EXPECT_EQ(qcm.TextQCM.at(qcm.choiceIndex(0, 0)), QStringLiteral("bleu")) << c.what;
    }
    // 2 choices to 4 on a QCM typed with 2.
    QcmData two = loadedQcm(ScriptFixture::generated(2, 2, 1));
    // Two generated items with two choices are widened to four, so each new choice slot must hold
    // "N/A" rather than a shifted neighbour.
    convertItems(two, 2, 4, {0});
    EXPECT_EQ(two.TextQCM.at(two.choiceIndex(1, 1)), QStringLiteral("Réponse 2 de l'item 2"));
    EXPECT_EQ(two.TextQCM.at(two.choiceIndex(1, 2)), QStringLiteral("N/A"));
    EXPECT_EQ(two.TextQCM.at(two.choiceIndex(1, 3)), QStringLiteral("N/A"));
}

TEST(WizardRun, editedNotesFollowTheirFields)
{
    const QcmData small = loadedQcm(ScriptFixture::small()); // Total, Bonus
    const struct {
        const char *what;
        QStringList fields; // N1 to N6 as left by the author
        QStringList names;
        QStringList item2Answers; // "2", "1-3" when loaded
    } cases[] = {
        {"unchanged", {"Total", "Bonus"}, {"Total", "Bonus"}, {"2", "1-3"}},
        {"renamed", {"Score", "Bonus"}, {"Score", "Bonus"}, {"2", "1-3"}},
        {"first emptied", {"", "Bonus"}, {"Bonus"}, {"1-3"}},
        {"second emptied", {"Total"}, {"Total"}, {"2"}},
        {"one added in N4", {"Total", "Bonus", "", "Extra"}, {"Total", "Bonus", "Extra"}, {"2", "1-3", "0"}},
        {"first emptied, one added", {"", "Bonus", "Extra"}, {"Bonus", "Extra"}, {"1-3", "0"}},
    };
    for (const auto &c : cases) {
        // Emptied fields drop their notes and answer lines, and the remaining names are packed in
        // field order. A note added in any field gets "0" on loaded items, and the name slots past
        // NbN are empty.
        WizardRun run = editing(small, "4", c.fields);
        next(run);
        ASSERT_TRUE(run.storedItem().has_value()) << c.what;
        QStringList answers;
        for (int k = 0; k < run.qcm().NbN; ++k)
            answers << run.storedItem()->answers[std::size_t(k)];
        EXPECT_EQ(answers, c.item2Answers) << c.what;
        QStringList names;
        for (int k = 0; k < kNoteSlots; ++k)
            names << run.qcm().EnonceNote.at(k);
        EXPECT_EQ(names.mid(0, run.qcm().NbN), c.names) << c.what;
        EXPECT_TRUE(names.mid(run.qcm().NbN, 6 - run.qcm().NbN).join(QString()).isEmpty()) << c.what;
    }
}

TEST(WizardRun, lastCheckNamesTheFirstAnswerLineOverTheNewChoices)
{
    // Lowered to 2 choices, item 2's Bonus "1-3" and item 3's Bonus "4"
    // name a choice that is gone.
    WizardRun run = editing(loadedQcm(ScriptFixture::small()), "2", {"Total", "Bonus"});
    run.ListStop = true;
    EXPECT_EQ(run.recheckAnswers(), QStringLiteral("La valeur pour la note Bonus de l'item 2 n'est pas valide..."));
    EXPECT_FALSE(run.ListStop);
    EXPECT_EQ(run.currentItem(), 1);
    EXPECT_EQ(run.qcm().IndexEdition, 3);
    EXPECT_EQ(run.qcm().IndexEditNotes, 2);

    ItemEntries fixed = *run.storedItem();
    fixed.answers[1] = QStringLiteral("1");
    // Once item 2 is mended and stored, the next check reaches item 3's "4". With that mended too,
    // it returns an empty string and leaves ListStop as it was.
    ASSERT_EQ(run.validate(fixed, false).outcome, Outcome::Stored);
    run.ListStop = true;
    EXPECT_EQ(run.recheckAnswers(), QStringLiteral("La valeur pour la note Bonus de l'item 3 n'est pas valide..."));
    ItemEntries third = *run.storedItem();
    third.answers[1] = QStringLiteral("2");
    ASSERT_EQ(run.validate(third, false).outcome, Outcome::Stored);
    run.ListStop = true;
    EXPECT_EQ(run.recheckAnswers(), QString());
    EXPECT_TRUE(run.ListStop);
}

TEST(WizardRun, aLongNoteNameShowsItsFirst200Characters)
{
    // For a 1000-character name, messages show its first 200 characters (150 "n" then 50 "m"),
    // both in the last check and when an item is validated.
    const QString longName = QStringLiteral("n").repeated(150) + QStringLiteral("m").repeated(850);
    const QString shown = QStringLiteral("n").repeated(150) + QStringLiteral("m").repeated(50);
    WizardRun run = editing(loadedQcm(ScriptFixture::small()), "2", {"Total", longName});
    run.ListStop = true;
    EXPECT_EQ(run.recheckAnswers(), QStringLiteral("La valeur pour la note ") + shown
                                        + QStringLiteral(" de l'item 2 n'est pas valide..."));

    ItemEntries item = *run.storedItem();
    item.answers[1] = QStringLiteral("9");
    EXPECT_EQ(run.validate(item, false).message,
              QStringLiteral("La valeur pour la note ") + shown + QStringLiteral(" n'est pas valide..."));
}

TEST(WizardRun, theCurrentQcmChangesOnlyWhenCommitted)
{
    QcmData current = loadedQcm(ScriptFixture::small());
    // These fields lie outside the QCM's items and counts: a total, a name, a time and the script
    // edit flag.
    current.Totaux.set(0, 4);
    current.Nom = QStringLiteral("Martin");
    current.TempsPas = QStringLiteral("00 : 01 : 05");
    current.EditionScript = true;
    const QcmData before = current;

    // Leaving the first note field empty gives a new QCM with two notes, Bonus and Extra, and two
    // choices.
    WizardRun run = editing(current, "2", {"", "Bonus", "Extra"});
    ItemEntries e = F::item("Changée", {"a", "b"}, {"1", "2"});
    ASSERT_EQ(run.validate(e, false).outcome, Outcome::Stored);
    // validate works on the run's own copy, so current is untouched until commitTo.
    EXPECT_TRUE(current == before);

    // commitTo writes the run's counts, note names, items, answers, title and comment into current
    // and resets both cursors to 0.
    run.commitTo(current);
    const QcmData finished = run.finished();
    EXPECT_EQ(current.NbQ, 3);
    EXPECT_EQ(current.NbC, 2);
    EXPECT_EQ(current.NbN, 2);
    EXPECT_EQ(current.EnonceNote.at(0), QStringLiteral("Bonus"));
    EXPECT_EQ(current.EnonceNote.at(1), QStringLiteral("Extra"));
    EXPECT_TRUE(current.EnonceNote.at(2).isEmpty());
    EXPECT_EQ(current.TextQCM.at(0), QStringLiteral("Changée"));
    EXPECT_TRUE(current.TextQCM == finished.TextQCM);
    EXPECT_TRUE(current.RepNote == finished.RepNote);
    EXPECT_EQ(current.titre, QStringLiteral("Couleurs"));
    EXPECT_EQ(current.comment, QStringLiteral("N/A"));
    EXPECT_EQ(current.IndexEdition, 0);
    EXPECT_EQ(current.IndexEditNotes, 0);
    // What is not the QCM stays.
    EXPECT_EQ(current.Totaux.at(0), 4);
    EXPECT_EQ(current.Nom, QStringLiteral("Martin"));
    EXPECT_EQ(current.TempsPas, QStringLiteral("00 : 01 : 05"));
    EXPECT_TRUE(current.EditionScript);
}

} // namespace
