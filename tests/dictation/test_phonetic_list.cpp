// The phonetic list lookup and the membership test, as tables, and the
// lookup checked against a character-by-character walk on random lists.
#include "dictation/PhoneticList.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QString q(const char *utf8) { return QString::fromUtf8(utf8); }

// ------------------------------------------------------------------ lookup

struct Step {
    // The key looked up, the spellings it must return, and where the scan must stand afterwards.
    const char *key;
    const char *result;
    int indexAfter;
};

struct LookupCase {
    const char *name;
    const char *list;
    // 1-based position at which the first lookup begins its scan.
    int indexBefore;
    std::vector<Step> steps; // made in turn, each from where the last left the scan
};

void PrintTo(const LookupCase &c, std::ostream *os) { *os << c.name; }

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, GivesTheSpellingsAndMovesTheScan)
{
    // One list for all steps; index is passed by reference, so each step starts where the previous
    // one left it.
    const PhoneticList list(q(GetParam().list));
    int index = GetParam().indexBefore;
    for (const Step &step : GetParam().steps) {
        EXPECT_EQ(list.lookup(q(step.key), index).toStdString(), std::string(step.result))
            << "key " << step.key;
        // Found, the index lands on the '@' or '/' that closed the entry, or one past the end; not
        // found, it stays where it was.
        EXPECT_EQ(index, step.indexAfter) << "key " << step.key;
    }
}

// "12345678" stands for the eight characters that are never examined, so
// that the ninth is the first "@".
INSTANTIATE_TEST_SUITE_P(Phonetic, Lookup, ::testing::Values(
    LookupCase{"found at character 9, scan left on its slash",
               "12345678@co\r\nco cau ko\r\n/\r\n@ti\r\nti/", 9, {{"co", "co cau ko ", 25}}},
    LookupCase{"header in capitals", "12345678@CO\r\nco cau/", 9, {{"co", "co cau ", 20}}},
    LookupCase{"key in capitals", "12345678@co\r\nco cau/", 9, {{"CO", "co cau ", 20}}},
    LookupCase{"entry among the first eight characters never found",
               "1@co\r\nx/@ti\r\nti/", 9, {{"co", "", 9}, {"ti", "ti ", 16}}},
    LookupCase{"spellings over two lines join two words",
               "12345678@co\r\nco cau\r\nko kau/", 9, {{"co", "co cauko kau ", 28}}},
    LookupCase{"LF or CR alone also dropped", "12345678@co\nco\rcau/", 9, {{"co", "cocau ", 19}}},
    LookupCase{"entry closed by the next header, which is read next",
               "12345678@co\r\nco cau\r\n@ti\r\nti/", 9, {{"co", "co cau ", 22}, {"ti", "ti ", 29}}},
    LookupCase{"a header that only begins with the key matches",
               "12345678@cochon\r\nx y/", 9, {{"co", "chonx y ", 21}}},
    LookupCase{"missing key: nothing, scan unchanged, next key still found",
               "12345678@co\r\nco/@ti\r\nti/", 9, {{"zz", "", 9}, {"ti", "ti ", 24}}},
    LookupCase{"entry behind the scan not found", "12345678@co\r\nco/@ti\r\nti/", 17,
               {{"co", "", 17}, {"ti", "ti ", 24}}},
    LookupCase{"entries out of order: the second key is passed",
               "12345678@ti\r\nti/@co\r\nco/", 9, {{"co", "co ", 24}, {"ti", "", 24}}},
    LookupCase{"empty list", "", 9, {{"co", "", 9}}},
    LookupCase{"list shorter than nine characters", "@co\r\nco/", 9, {{"co", "", 9}}},
    LookupCase{"a lone @", "12345678@", 9, {{"co", "", 9}}},
    LookupCase{"a header that ends the list without a line end", "12345678@co", 9,
               {{"co", " ", 12}, {"ti", "", 12}}},
    LookupCase{"a header cut short by the end of the list", "12345678@c", 9, {{"co", "", 9}}},
    LookupCase{"no slash: the entry runs to the end, later keys find nothing",
               "12345678@co\r\nco ko", 9, {{"co", "co ko ", 19}, {"ti", "", 19}}},
    LookupCase{"an @ inside a header is part of it", "12345678@@co\r\nx/", 9, {{"co", "", 9}}},
    LookupCase{"a scan that starts on that inner @ reads it as a header",
               "12345678@@co\r\nx/", 10, {{"co", "x ", 16}}},
    LookupCase{"an @ after the key on its header line closes the entry",
               "12345678@co@ti\r\nx/", 9, {{"co", " ", 12}, {"ti", "x ", 18}}},
    LookupCase{"an empty header is passed", "12345678@\r\n@co\r\nx/", 9, {{"co", "x ", 18}}},
    LookupCase{"an empty key is never found", "12345678@co\r\nx/", 9, {{"", "", 9}}},
    LookupCase{"a scan below 1 starts at the first character", "@co\r\nx/", 0, {{"co", "x ", 7}}},
    LookupCase{"a scan past the end finds nothing", "12345678@co\r\nx/", 99, {{"co", "", 99}}},
    LookupCase{"a slash before any entry is skipped", "12345678/ @co\r\nx y/", 9,
               {{"co", "x y ", 19}}},
    LookupCase{"accented keys", "12345678@déjà\r\ndéja deja/", 9, {{"DÉJÀ", "déja deja ", 25}}}
));

// The walk of a list one character at a time, as the lookup is meant to
// behave; the indexed lookup must give the same answers.
QString walkedLookup(const QString &list, const QString &key, int &indexPH)
{
    const qsizetype n = list.size();
    qsizetype i = indexPH; // 1-based
    // Positions outside 1..n read as a null QChar, so a start below 1 just steps forward to
    // character 1 and a start past n ends at once.
    auto at = [&](qsizetype p) { return p >= 1 && p <= n ? list.at(p - 1) : QChar(); };
    while (i <= n) {
        // Only an '@' opens a header; anything else, a stray '/' included, is stepped over.
        if (at(i) == u'@') {
            QString header;
            for (;;) {
                ++i;
                if (i > n)
                    break;
                const QChar c = at(i);
                // A line end closes the header; an '@' on the line is kept in it, so "@@co" never
                // matches "co".
                if (c == u'\r' || c == u'\n')
                    break;
                header += c;
                // Compared after each character, so a header only has to begin with the key: for
                // "@cochon" and key "co" the match comes at the o and "chon" starts the result. An
                // empty key never matches, as the header holds at least one character here.
                if (header.compare(key, Qt::CaseInsensitive) == 0) {
                    QString result;
                    for (;;) {
                        ++i;
                        if (i > n)
                            break;
                        const QChar d = at(i);
                        // The entry ends at the next '@' or '/', or at the end of the list; line
                        // ends inside it are dropped, so "co cau" and "ko kau" on two lines give
                        // "co cauko kau".
                        if (d == u'@' || d == u'/')
                            break;
                        if (d != u'\r' && d != u'\n')
                            result += d;
                    }
                    // The scan is left on the closing '@' or '/', or at n+1, so a following lookup
                    // reads that '@' as the next header.
                    indexPH = int(i);
                    return result + u' ';
                }
            }
        }
        // A header that never matched stops on its line end or past n; this step passes it.
        ++i;
    }
    return QString();
}

TEST(PhoneticLookup, AnswersAsACharacterWalkOnRandomLists)
{
    // Repeated '@', '/' and line ends make headers and closers frequent in lists of up to 69
    // characters.
    const QString alphabet = QStringLiteral("@@@//\r\n\r\ncoCOti é");
    // Prefixes, capitals, an accented letter and the empty key, all against headers built from the
    // same letters.
    const QStringList keys = {"co", "c", "ti", "o", "é", "coti", "CO", ""};
    // A fixed seed, so a failing list comes back on every run.
    QRandomGenerator random(20240305);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int length = random.bounded(70);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(int(alphabet.size())));
        const PhoneticList list(text);
        // Starts from -2 to 11, so scans below 1 and past the end of short lists are covered.
        int indexed = random.bounded(-2, 12);
        int walked = indexed;
        for (int step = 0; step < 6; ++step) {
            const QString key = keys.at(random.bounded(int(keys.size())));
            const QString expected = walkedLookup(text, key, walked);
            // ASSERT stops at the first difference and prints the list that caused it.
            ASSERT_EQ(list.lookup(key, indexed), expected)
                << "list " << text.toStdString() << " key " << key.toStdString();
            ASSERT_EQ(indexed, walked) << "list " << text.toStdString();
        }
    }
}

TEST(PhoneticLookup, SeveralMegabytesWithoutLineEndsOrSlashes)
{
    // One header line for the whole list, and a list of empty headers:
    // neither may loop nor read past the end.
    const QString ats(3'000'000, u'@');
    // Every '@' here begins a header no line end closes; the lookup must return nothing and leave
    // the index at 9.
    int index = 9;
    EXPECT_EQ(PhoneticList(ats).lookup(QStringLiteral("co"), index), QString());
    EXPECT_EQ(index, 9);

    // A million and a half empty headers, then "co", whose entry has no slash and so runs to the
    // end of the list.
    const QString empties = QStringLiteral("12345678") + QStringLiteral("@\n").repeated(1'500'000)
        + QStringLiteral("@co\nx y");
    const PhoneticList list(empties);
    // The same missing-key scan from 9, repeated 43 times, each finding nothing.
    for (int i = 0; i < 43; ++i) {
        int scan = 9;
        EXPECT_EQ(list.lookup(QStringLiteral("zz"), scan), QString());
    }
    // index is still 9 from the first list; the entry runs to the end, so the scan stops one past
    // the last character.
    EXPECT_EQ(list.lookup(QStringLiteral("co"), index), QStringLiteral("x y "));
    EXPECT_EQ(index, empties.size() + 1);
}

// -------------------------------------------------------------- membership

struct MemberCase {
    // The word tested, the space-separated list, and whether the word must be found.
    const char *name;
    const char *word;
    const char *list;
    bool present;
};

void PrintTo(const MemberCase &c, std::ostream *os) { *os << c.name; }

class Membership : public ::testing::TestWithParam<MemberCase> {};

TEST_P(Membership, WholeItemsOnly)
{
    // An item is whatever a space ends, compared without letter case; a last spelling with no
    // space after it is no item, and the empty word is found only where two spaces in a row leave
    // an empty item.
    EXPECT_EQ(EstPresent(q(GetParam().word), q(GetParam().list)), GetParam().present);
}

INSTANTIATE_TEST_SUITE_P(Phonetic, Membership, ::testing::Values(
    MemberCase{"first item", "co", "co cau ko ", true},
    MemberCase{"middle item", "cau", "co cau ko ", true},
    MemberCase{"letter case ignored", "CAU", "co cau ko ", true},
    MemberCase{"accented capitals", "DÉJÀ", "déjà deja ", true},
    MemberCase{"last spelling with no space after it", "ko", "co cau ko", false},
    MemberCase{"empty list", "co", "", false},
    MemberCase{"list without a space", "co", "co", false},
    MemberCase{"part of an item", "ca", "co cau ko ", false},
    MemberCase{"two items at once", "co cau", "co cau ko ", false},
    MemberCase{"@ is never an item", "@", "co cau ko ", false},
    MemberCase{"the empty word and two spaces in a row", "", "co  cau ", true},
    MemberCase{"the empty word and single spaces", "", "co cau ", false}
));

} // namespace
