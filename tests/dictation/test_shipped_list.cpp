// The phonetic list that ships beside the program: its layout, the order of
// its keys, and what its spellings accept and refuse.
#include "CorrectionFixture.h"

#include "app/Cp1252.h"
#include "app/TextFiles.h"
#include "dictation/Correction.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace CorrectionFixture;

namespace {

// The 43 keys in the order of the correction's lookups, and whether a
// word's star or model spelling may skip the lookup.
struct Key {
    // A header's text as it appears after "@" in the shipped list.
    const char *key;
    // True for keys the correction may skip looking up when the word is starred or written as its
    // model spelling.
    bool skippable;
};

// The order here must match the order of the headers in the file. The first ten are text 1's
// syllables, which a CE2 run leaves out.
const Key Keys[] = {
    {"u", false}, {"i", false}, {"é", false}, {"co", false}, {"ti", false},
    {"ga", false}, {"sou", false}, {"mon", false}, {"pin", false}, {"dul", false},
    {"sa", false}, {"bi", false}, {"ne", false}, {"vu", false}, {"chat", false},
    {"noir", false}, {"joué", true}, {"lui", true},
    {"au", false}, {"mois", false}, {"partirons", true}, {"cirque", false}, {"car", false},
    {"centre", false}, {"aéré", false},
    {"travaille", true}, {"magasin", true}, {"d'articles", true}, {"sportifs", true},
    {"sort", true}, {"moins", true}, {"déjà", true}, {"très", true}, {"animée", true},
    {"alors", true}, {"directions", true}, {"observer", true}, {"feux", true},
    {"tricolores", true}, {"règlent", true}, {"circulation", true}, {"protégeant", true},
    {"piétons", true},
};

const QByteArray &shippedBytes()
{
    // The file is read once per test run. A failed read is reported here and an empty or partial
    // array is kept, which IsWindows1252WithCrLfLineEnds then catches.
    static const QByteArray bytes = [] {
        QByteArray b;
        const TextFiles::ReadResult r = TextFiles::readBytes(QString::fromUtf8(VX_PHONETIQUE_FILE), &b);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        return b;
    }();
    return bytes;
}

const QString &shipped()
{
    // Decoded once from Windows-1252; every test below works on this text.
    static const QString text = Cp1252::decode(shippedBytes());
    return text;
}

// Every header of the list: the text between an "@" and its line end.
QStringList headers(const QString &list)
{
    QStringList out;
    // Each search resumes just past the previous "@", so every "@" in the list opens its own
    // header, even one in the middle of a line.
    for (qsizetype at = list.indexOf(u'@'); at >= 0; at = list.indexOf(u'@', at + 1)) {
        qsizetype end = at + 1;
        // A header ends at CR, LF or the end of the text. For example, "@déjà\r\n" gives "déjà".
        while (end < list.size() && list.at(end) != u'\r' && list.at(end) != u'\n')
            ++end;
        out.append(list.mid(at + 1, end - at - 1));
    }
    return out;
}

TEST(ShippedList, IsWindows1252WithCrLfLineEnds)
{
    const QByteArray &bytes = shippedBytes();
    ASSERT_FALSE(bytes.isEmpty());
    // Re-encoding must give back the same bytes; any byte that the code page cannot round-trip
    // makes them differ.
    EXPECT_EQ(Cp1252::encode(shipped()), bytes) << "a byte the code page does not hold";
    // Checks both directions: each LF must follow a CR and each CR must precede an LF.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n')
            EXPECT_TRUE(i > 0 && bytes.at(i - 1) == '\r') << "bare LF at byte " << i;
        if (bytes.at(i) == '\r')
            EXPECT_TRUE(i + 1 < bytes.size() && bytes.at(i + 1) == '\n') << "bare CR at byte " << i;
    }
    // Checks that the accented header decoded to é and à and is followed by CRLF.
    EXPECT_TRUE(shipped().contains(q("@déjà\r\n")));
}

TEST(ShippedList, PreambleHoldsNoEntry)
{
    const qsizetype first = shipped().indexOf(u'@');
    // The first "@" must be the one opening the "u" header, right after a CRLF (+2 skips it). Any
    // "@" earlier in the preamble would fail this.
    EXPECT_EQ(first, shipped().indexOf(q("\r\n@u\r\n")) + 2);
    // Position 8 is the earliest allowed.
    EXPECT_GE(first, 8) << "the first eight characters are never read";
}

TEST(ShippedList, EachKeyOnceAndInLookupOrder)
{
    QStringList expected;
    for (const Key &k : Keys)
        expected.append(q(k.key));
    // Exact equality rules out duplicates, extra headers and any header out of lookup order.
    EXPECT_EQ(headers(shipped()), expected);
}

TEST(ShippedList, NoHeaderBeginsWithAKeyLookedUpAfterIt)
{
    const QStringList found = headers(shipped());
    // This relies on the headers following Keys' order, which EachKeyOnceAndInLookupOrder checks.
    // The failure message names the header that would answer a later key.
    for (int h = 0; h < found.size(); ++h) {
        // Only keys after position h are checked, and the comparison ignores case.
        for (int k = h + 1; k < int(std::size(Keys)); ++k)
            EXPECT_FALSE(found[h].startsWith(q(Keys[k].key), Qt::CaseInsensitive))
                << found[h].toStdString() << " would answer " << Keys[k].key;
    }
}

// Looks the keys up in turn from character 9: each must be found, with
// spellings, further on than the one before.
void expectFoundInTurn(const QStringList &keys)
{
    const PhoneticList list(shipped());
    // Passed by reference to lookup, which must move it forward each time.
    int scan = 9;
    for (const QString &key : keys) {
        const int before = scan;
        const QString spellings = list.lookup(key, scan);
        // More than one character must come back, so a bare hit with no spellings fails.
        EXPECT_GT(spellings.size(), 1) << key.toStdString();
        EXPECT_GT(scan, before) << key.toStdString();
    }
}

TEST(ShippedList, KeysFoundInTurn)
{
    QStringList all, unskipped, ce2;
    for (const Key &k : Keys) {
        all.append(q(k.key));
        if (!k.skippable)
            unskipped.append(q(k.key));
    }
    // Three lookup sequences the correction can make: every key, only the keys that are never
    // skipped, and the CE2 run, which starts at key 11 because it has no text 1.
    expectFoundInTurn(all);
    expectFoundInTurn(unskipped);
    expectFoundInTurn(all.mid(10)); // a CE2 run has no text 1
}

TEST(ShippedList, EveryWordRightGivesFullMarks)
{
    const struct {
        const char *classe;
        const char *total;
    } classes[] = {{"CP", "Total : 40/40\n"}, {"CE1", "Total : 68/68\n"}, {"CE2", "Total : 90/90\n"}};
    for (const auto &c : classes) {
        const CorrectionResult r = correctDictation(rightTexts(c.classe), shipped());
        EXPECT_TRUE(r.report.contains(q(c.total))) << c.classe;
    }
}

// A pupil's spelling of one word: whether it keeps the text's full
// phonetics points.
struct Spelling {
    // One-based text number. Text 5 makes the test use the CE2 texts; any other number uses CE1.
    int text;
    // One-based word index in that text, after splitting on single spaces.
    int word;
    const char *written;
    // True expects the same number of P credits as the right texts. False expects exactly one
    // fewer.
    bool soundsRight;
};

void PrintTo(const Spelling &s, std::ostream *os)
{
    *os << "text " << s.text << " word " << s.word << " \"" << s.written << "\"";
}

class Spellings : public ::testing::TestWithParam<Spelling> {};

TEST_P(Spellings, EarnPhoneticsOnlyWhenTheySoundRight)
{
    const Spelling &s = GetParam();
    DictationData d = rightTexts(s.text == 5 ? "CE2" : "CE1");
    // bufPart returns the stored text itself, so writing the joined words back changes d.
    QStringList words = d.bufPart(s.text).split(u' ');
    words[s.word - 1] = q(s.written);
    d.bufPart(s.text) = words.join(u' ');
    // The baseline is corrected from untouched texts, so the expected count comes from the same
    // shipped list.
    const CorrectionResult right = correctDictation(rightTexts(s.text == 5 ? "CE2" : "CE1"), shipped());
    const CorrectionResult r = correctDictation(d, shipped());
    // Counts the P credits of the one text changed.
    const int full = right.texts[s.text - 1].count(P);
    EXPECT_EQ(r.texts[s.text - 1].count(P), s.soundsRight ? full : full - 1);
}

// Common misspellings of single words, each expected to keep full phonetics points.
INSTANTIATE_TEST_SUITE_P(TypicalMisspellings, Spellings, ::testing::Values(
    Spelling{1, 1, "hu", true}, Spelling{1, 2, "y", true}, Spelling{1, 3, "ez", true},
    Spelling{1, 3, "et", true}, Spelling{1, 4, "cau", true}, Spelling{1, 4, "ko", true},
    Spelling{1, 5, "ty", true}, Spelling{1, 6, "gha", true}, Spelling{1, 7, "sous", true},
    Spelling{1, 7, "çou", true}, Spelling{1, 8, "mont", true}, Spelling{1, 9, "pain", true},
    Spelling{1, 9, "peint", true}, Spelling{1, 10, "dulle", true},
    Spelling{2, 1, "çabine", true}, Spelling{2, 1, "sabyne", true},
    Spelling{2, 1, "sabinne", true}, Spelling{2, 1, "sabines", true},
    Spelling{2, 3, "vue", true}, Spelling{2, 5, "chas", true}, Spelling{2, 6, "noire", true},
    Spelling{2, 6, "nouar", true}, Spelling{2, 9, "jouer", true}, Spelling{2, 9, "jouez", true},
    Spelling{2, 11, "luit", true},
    Spelling{3, 1, "eau", true}, Spelling{3, 1, "o", true}, Spelling{3, 2, "moi", true},
    Spelling{3, 6, "partiront", true}, Spelling{3, 6, "partirrons", true},
    Spelling{3, 8, "sirque", true}, Spelling{3, 8, "cirques", true},
    Spelling{3, 11, "quar", true}, Spelling{3, 11, "kar", true},
    Spelling{3, 13, "sentre", true}, Spelling{3, 13, "santres", true},
    Spelling{3, 14, "aérer", true}, Spelling{3, 14, "aérées", true},
    Spelling{4, 2, "travail", true}, Spelling{4, 2, "travaye", true},
    Spelling{4, 5, "magazin", true}, Spelling{4, 5, "magasains", true},
    Spelling{4, 6, "d'artikles", true}, Spelling{4, 6, "d'article", true},
    Spelling{4, 9, "sporttifs", true}, Spelling{4, 9, "sportifes", true},
    Spelling{4, 11, "sors", true}, Spelling{4, 11, "sore", true},
    Spelling{4, 17, "moin", true}, Spelling{4, 17, "mouins", true},
    Spelling{4, 22, "dégea", true}, Spelling{4, 22, "déjas", true},
    Spelling{4, 23, "trait", true}, Spelling{4, 23, "trè", true},
    Spelling{4, 24, "animer", true}, Spelling{4, 24, "animés", true},
    Spelling{5, 4, "alor", true}, Spelling{5, 4, "allors", true},
    Spelling{5, 8, "direxions", true}, Spelling{5, 8, "dirrections", true},
    Spelling{5, 14, "opserver", true}, Spelling{5, 14, "observez", true},
    Spelling{5, 16, "feu", true}, Spelling{5, 16, "feus", true},
    Spelling{5, 17, "tricolors", true}, Spelling{5, 17, "tricollores", true},
    Spelling{5, 19, "raiglent", true}, Spelling{5, 19, "règles", true},
    Spelling{5, 21, "sirculation", true}, Spelling{5, 21, "circulassions", true},
    Spelling{5, 23, "protéjant", true}, Spelling{5, 26, "piétont", true},
    Spelling{5, 26, "pyétons", true}
));

// A spelling accepted with one ending or doubled letter is accepted with the
// others the entry takes.
INSTANTIATE_TEST_SUITE_P(EndingsAndDoubledLetters, Spellings, ::testing::Values(
    Spelling{1, 1, "hus", true}, Spelling{1, 2, "hie", true}, Spelling{1, 3, "hés", true},
    Spelling{1, 4, "quos", true}, Spelling{1, 5, "tys", true}, Spelling{1, 6, "ghas", true},
    Spelling{1, 7, "çout", true}, Spelling{1, 8, "mhont", true}, Spelling{1, 9, "paint", true},
    Spelling{1, 10, "dhules", true},
    Spelling{2, 1, "çâbine", true}, Spelling{2, 3, "vûs", true}, Spelling{2, 5, "châ", true},
    Spelling{2, 6, "nwarr", true}, Spelling{2, 11, "lhuis", true},
    Spelling{3, 2, "mouat", true}, Spelling{3, 6, "parthirrons", true},
    Spelling{3, 11, "kare", true}, Spelling{3, 11, "karre", true}, Spelling{3, 11, "carr", true},
    Spelling{3, 11, "quarres", true}, Spelling{3, 14, "aérrées", true},
    Spelling{4, 5, "magazeint", true}, Spelling{4, 6, "dartikls", true},
    Spelling{4, 9, "sporttife", true}, Spelling{4, 11, "sorrs", true}, Spelling{4, 17, "mouint", true},
    Spelling{4, 22, "dégeat", true}, Spelling{4, 23, "três", true},
    Spelling{4, 24, "anymé", true}, Spelling{4, 24, "annimés", true},
    Spelling{5, 4, "allore", true}, Spelling{5, 8, "direktion", true}, Spelling{5, 8, "dirrexions", true},
    Spelling{5, 14, "opservée", true}, Spelling{5, 16, "fœus", true},
    Spelling{5, 17, "trikolor", true}, Spelling{5, 17, "trikollores", true},
    Spelling{5, 19, "raiglle", true}, Spelling{5, 21, "sirculacions", true},
    Spelling{5, 23, "protéjeand", true}, Spelling{5, 26, "pyéthons", true}
));

// Spellings that sound different, each expected to lose exactly one P credit.
INSTANTIATE_TEST_SUITE_P(OtherSounds, Spellings, ::testing::Values(
    Spelling{1, 1, "eu", false}, Spelling{1, 2, "il", false}, Spelling{1, 6, "gua", false},
    Spelling{1, 7, "cou", false}, Spelling{1, 8, "mom", false}, Spelling{1, 9, "pun", false},
    Spelling{2, 1, "zabine", false}, Spelling{2, 6, "noar", false},
    Spelling{2, 9, "jouet", false}, Spelling{3, 6, "partirant", false},
    Spelling{3, 13, "cantre", false}, Spelling{3, 14, "aérait", false},
    Spelling{4, 9, "sportive", false}, Spelling{4, 23, "trés", false},
    Spelling{4, 22, "dèja", false}, Spelling{5, 23, "protégant", false},
    Spelling{5, 19, "réglent", false},
    // Read like "aile"; the "t" of "kart" is heard.
    Spelling{4, 2, "travaile", false}, Spelling{4, 2, "travailes", false},
    Spelling{3, 11, "kart", false}, Spelling{3, 11, "karts", false}
));

} // namespace
