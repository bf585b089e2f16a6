// The spelling check's words and its French dictionary.
#include "dictation/SpellCheck.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>

namespace {

// Turns the UTF-8 literals into QString so the accented characters survive.
QString q(const char *utf8) { return QString::fromUtf8(utf8); }

struct SpanCase {
    const char *text;
    // The expected words in text order, as the substrings cut out by each span.
    std::vector<std::string> words;
};

void PrintTo(const SpanCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class WordSpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(WordSpans, WordsOfATranscription)
{
    const QString text = q(GetParam().text);
    std::vector<std::string> words;
    // Each span's start and length are used to cut its word out of the original text.
    for (const WordSpan &w : wordSpans(text))
        words.push_back(text.mid(w.start, w.length).toStdString());
    EXPECT_EQ(words, GetParam().words);
}

// Stars, edge quotes and edge hyphens are dropped, while inner apostrophes of both kinds and inner
// hyphens are kept. Tokens holding digits are not words.
INSTANTIATE_TEST_SUITE_P(Dictation, WordSpans, ::testing::Values(
    SpanCase{"", {}},
    SpanCase{"le chat", {"le", "chat"}},
    SpanCase{"*bo *ta", {"bo", "ta"}},
    SpanCase{"l'école l’élève arc-en-ciel", {"l'école", "l’élève", "arc-en-ciel"}},
    SpanCase{"'quoi' -non- fin-", {"quoi", "non", "fin"}},
    SpanCase{"page 12 a3 été", {"page", "été"}},
    SpanCase{"  deux  espaces  ", {"deux", "espaces"}}));

TEST(FrenchDictionary, KnowsFrenchAndFlagsMisspellings)
{
    const SpellDictionary *fr = SpellDictionary::french();
    // french() returns null when no dictionary is installed, so the test skips rather than fails.
    if (!fr)
        GTEST_SKIP() << "no French dictionary on this machine";
    for (const char *known : {"école", "l'école", "élève", "arc-en-ciel", "aujourd'hui", "ÉLÈVE", "chat"})
        EXPECT_TRUE(fr->isKnown(q(known))) << known;
    for (const char *unknown : {"ecole", "lécole", "chatt", "voveza", "élèvve"})
        EXPECT_FALSE(fr->isKnown(q(unknown))) << unknown;
    // A second call must return the same pointer.
    EXPECT_EQ(SpellDictionary::french(), fr); // loaded once
}

TEST(FrenchDictionary, NoneInTheFolders)
{
    QTemporaryDir dir;
    // Folders with no dictionary in them, one of them missing, must give null rather than an empty
    // dictionary.
    EXPECT_EQ(SpellDictionary::load({dir.path(), dir.filePath("absent")}), nullptr);
}

} // namespace
