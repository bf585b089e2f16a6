/*
 * Tests FindRules::find, which searches a text or a QTextDocument for a string, ignoring letter
 * case, and returns a Step holding found, start, length and message. It also updates the State
 * passed in: lastFound, findIt and replaceIt. Each test keeps one State across calls, so every
 * call continues from where the previous one stopped. Table rows give the expected result of each
 * call in turn. The document tests check the QTextDocument overload step by step against the
 * QString overload run on the document's plain text.
 */
#include "editor/FindRules.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

using FindRules::State;
using FindRules::Step;

namespace {

// One expected call result. In these rows a found match leaves lastFound at start + length + 1,
// for example 1 + 3 + 1 = 5.
struct Search {
    const char *what;
    bool found;
    // Checked only in rows that have found set.
    int start;      // 0-based, when found
    // Checked in every row, found or not.
    int lastFound;  // afterwards
    // Checked only in rows where nothing is found.
    const char *message; // when not found
};

// Filler for the message column of found rows. Those rows never read it, because they check that
// step.message is empty instead.
const char *kNone = "";

} // namespace

// Successive searches over one text, each row continuing from the state the
// previous row left.
TEST(FindRules, stepsThroughTheTextAndNeverWraps)
{
    // "abc" occurs at 1 and 4. Once both are found, the same text fails without wrapping and
    // lastFound stays 8. The new text "zz" fails with a different message and brings lastFound
    // back to 0. "XAB" then matches "xab" at 0.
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
    // One State for all the rows, which is what makes each row continue from the previous one.
    State state;
    int i = 0;
    for (const Search &row : rows) {
        // Labels any failure with the row index.
        SCOPED_TRACE(i++);
        const Step step = FindRules::find(state, text, QString::fromUtf8(row.what), QString());
        EXPECT_EQ(step.found, row.found);
        EXPECT_EQ(state.lastFound, row.lastFound);
        if (row.found) {
            EXPECT_EQ(step.start, row.start);
            // qstrlen counts bytes, which equals the character count here only because every found
            // row is ASCII.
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
    // "ABC" counts as the same search as "abc", so it resumes after the first match and finds the
    // one at 4.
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
    // A fresh State for each row, so only `before` and `given` decide the result.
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
    // The second match starts at 5 and has length 4, so lastFound is 5 + 4 + 1 = 10. That is
    // longer than the two-character text searched next.
    ASSERT_EQ(state.lastFound, 10);
    const Step step = FindRules::find(state, QStringLiteral("aa"), QStringLiteral("aaaa"), QString());
    EXPECT_FALSE(step.found);
    // The search text has not changed, so lastFound keeps its value instead of being reset.
    EXPECT_EQ(state.lastFound, 10);
}

TEST(FindRules, accentedLettersMatchIgnoringCase)
{
    State state;
    const Step step = FindRules::find(state, QStringLiteral("Une DICTÉE"), QStringLiteral("dictée"), QString());
    EXPECT_TRUE(step.found);
    // "Une " is four characters, so the match begins at 4 even though "É" and "é" differ in case.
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
        // The upper-case search text also checks case folding on every step. The loop ends at the
        // first call that finds nothing.
        const Step step = FindRules::find(state, text, QStringLiteral("MOT"), QString());
        if (!step.found)
            break;
        ASSERT_EQ(step.start, found * 4);
        ++found;
    }
    EXPECT_EQ(found, count);
}

namespace {

// A document of paragraphs (split at '\n'), with soft line breaks (U+2028)
// and non-breaking spaces kept as the document holds them.
std::unique_ptr<QTextDocument> documentOf(const QString &text)
{
    // The cursor starts in the document's single empty block. A new block is inserted before every
    // paragraph except the first, so n paragraphs give n blocks, and an empty paragraph gives an
    // empty block.
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(paragraphs[i]);
    }
    return doc;
}

} // namespace

// The search over the document finds what the search over its plain text
// finds, step by step, wherever the paragraphs and line breaks fall.
TEST(FindRules, theDocumentIsSearchedAsItsPlainText)
{
    const struct {
        const char *text;
        const char *what;
    } cases[] = {
        {"xabcabc", "abc"},
        {"abc\nABC\n\nabc", "abc"},
        {"ab\nc abc", "abc"},                        // never across a paragraph end
        {"un\xc2\xa0mot, un mot", "un mot"},          // a non-breaking space reads as a space
        {"fin de ligne\xe2\x80\xa8suite ligne", "ligne"}, // soft line break
        {"deux\nlignes\ndeux\nlignes", "deux\nlignes"}, // a line end in the search text
        {"Une DICTÉE\ndictée", "dictée"},
        {"rien ici", "absent"},
        {"", "a"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString what = QString::fromUtf8(c.what);
        const auto doc = documentOf(text);
        // characterCount includes the last block's closing separator. Equal sizes mean positions
        // in the document and in its plain text line up, so start values can be compared directly.
        ASSERT_EQ(doc->toPlainText().size(), doc->characterCount() - 1);
        State inText;
        State inDocument;
        // Six steps run every case past its last occurrence, which is at most three, and into the
        // repeated not-found replies.
        for (int i = 0; i < 6; ++i) {
            const Step a = FindRules::find(inText, doc->toPlainText(), what, QString());
            const Step b = FindRules::find(inDocument, *doc, what, QString());
            ASSERT_EQ(a.found, b.found) << c.text << " step " << i;
            EXPECT_EQ(a.start, b.start) << c.text << " step " << i;
            EXPECT_EQ(a.message, b.message) << c.text << " step " << i;
            EXPECT_EQ(inText.lastFound, inDocument.lastFound) << c.text << " step " << i;
        }
    }
}

TEST(FindRules, steppingThroughALongDocumentVisitsEachOccurrenceOnce)
{
    const int count = 20000;
    QTextDocument doc;
    // Every line is seven characters, with "mot" at offset 3 of each.
    doc.setPlainText(QStringLiteral("un mot\n").repeated(count));
    State state;
    int found = 0;
    for (;;) {
        const Step step = FindRules::find(state, doc, QStringLiteral("MOT"), QString());
        if (!step.found)
            break;
        ASSERT_EQ(step.start, found * 7 + 3);
        ++found;
    }
    EXPECT_EQ(found, count);
}
