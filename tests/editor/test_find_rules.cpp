#include "editor/FindRules.h"

#include <gtest/gtest.h>

using FindRules::State;
using FindRules::Step;

namespace {

struct Search {
    const char *what;
    bool found;
    int start;      // 0-based, when found
    int lastFound;  // afterwards
    const char *message; // when not found
};

const char *kNone = "";

} // namespace

// Successive searches over one text, each row continuing from the state the
// previous row left.
TEST(FindRules, stepsThroughTheTextAndNeverWraps)
{
    const QString text = QStringLiteral("xabcabc");
    const Search rows[] = {
        {"abc", true, 1, 5, kNone},
        {"abc", true, 4, 8, kNone},
        {"abc", false, 0, 8, "Plus d'autres occurences de \"abc\" dans ce texte."},
        {"abc", false, 0, 8, "Plus d'autres occurences de \"abc\" dans ce texte."},
        {"zz", false, 0, 0, "Le texte \"zz\" n'a pas été trouvé."},
        {"zz", false, 0, 0, "Le texte \"zz\" n'a pas été trouvé."},
        {"XAB", true, 0, 4, kNone},
    };
    State state;
    int i = 0;
    for (const Search &row : rows) {
        SCOPED_TRACE(i++);
        const Step step = FindRules::find(state, text, QString::fromUtf8(row.what), QString());
        EXPECT_EQ(step.found, row.found);
        EXPECT_EQ(state.lastFound, row.lastFound);
        if (row.found) {
            EXPECT_EQ(step.start, row.start);
            EXPECT_EQ(step.length, int(qstrlen(row.what)));
            EXPECT_TRUE(step.message.isEmpty());
        } else {
            EXPECT_EQ(step.message, QString::fromUtf8(row.message));
        }
    }
}

TEST(FindRules, anotherLetterCaseContinuesTheSearchAndKeepsTheFirstSpelling)
{
    State state;
    FindRules::find(state, QStringLiteral("xabcabc"), QStringLiteral("abc"), QString());
    const Step step = FindRules::find(state, QStringLiteral("xabcabc"), QStringLiteral("ABC"), QString());
    EXPECT_TRUE(step.found);
    EXPECT_EQ(step.start, 4);
    EXPECT_EQ(state.findIt, QStringLiteral("abc"));
}

TEST(FindRules, replacementTextIsRememberedUnlessOnlyItsCaseDiffers)
{
    struct Row { const char *before; const char *given; const char *after; };
    const Row rows[] = {
        {"", "neuf", "neuf"},
        {"neuf", "NEUF", "neuf"},
        {"neuf", "", ""},
    };
    for (const Row &row : rows) {
        State state;
        state.replaceIt = QString::fromUtf8(row.before);
        FindRules::find(state, QStringLiteral("texte"), QStringLiteral("t"), QString::fromUtf8(row.given));
        EXPECT_EQ(state.replaceIt, QString::fromUtf8(row.after)) << row.given;
    }
}

TEST(FindRules, aTextShortenedBelowTheStartFindsNothingWithoutFailing)
{
    State state;
    FindRules::find(state, QStringLiteral("aaaa aaaa"), QStringLiteral("aaaa"), QString());
    FindRules::find(state, QStringLiteral("aaaa aaaa"), QStringLiteral("aaaa"), QString());
    ASSERT_EQ(state.lastFound, 10);
    const Step step = FindRules::find(state, QStringLiteral("aa"), QStringLiteral("aaaa"), QString());
    EXPECT_FALSE(step.found);
    EXPECT_EQ(state.lastFound, 10);
}

TEST(FindRules, accentedLettersMatchIgnoringCase)
{
    State state;
    const Step step = FindRules::find(state, QStringLiteral("Une DICTÉE"), QStringLiteral("dictée"), QString());
    EXPECT_TRUE(step.found);
    EXPECT_EQ(step.start, 4);
}

// Stepping through a long text visits every occurrence once, in order; a
// search that restarted from the beginning would take quadratic time here.
TEST(FindRules, steppingThroughALongTextVisitsEachOccurrenceOnce)
{
    const int count = 200000;
    const QString text = QStringLiteral("mot ").repeated(count);
    State state;
    int found = 0;
    for (;;) {
        const Step step = FindRules::find(state, text, QStringLiteral("MOT"), QString());
        if (!step.found)
            break;
        ASSERT_EQ(step.start, found * 4);
        ++found;
    }
    EXPECT_EQ(found, count);
}
