// The small rules under every QCM: the answer line check, the reading of
// numbers, the capacity of the lists and their checked access.
#include "qcm/AnswerLine.h"
#include "qcm/QcmData.h"
#include "qcm/QcmNumbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A line passes when none of its ASCII digits is above nbChoix, each digit read alone and every
// other character ignored: "12" with 4 choices passes as 1 and 2, "1.5" fails on its 5, and "0"
// passes since zero is never above the count.
TEST(TestEntreesMultiples, answerLinesAgainstTheNumberOfChoices)
{
    const struct {
        const char *line;
        int nbChoix;
        bool valid;
    } cases[] = {
        {"", 4, true},     {"1", 4, true},       {"4", 4, true},   {"5", 4, false},
        {"1-3", 4, true},  {"13", 4, true},      {"1-2-3-4", 4, true},
        {"12", 4, true},   {"44", 4, true},      {"0", 4, true},   {"-", 4, true},
        {"-1", 4, true},   {"1,3", 4, true},     {"1 3", 4, true}, {"a", 4, true},
        {"1-5", 4, false}, {"5-1", 4, false},    {"1.5", 4, false}, {"7", 4, false},
        {"9", 4, false},
        {"1", 1, true},    {"0", 1, true},       {"1-1", 1, true}, {"", 1, true},
        {"2", 1, false},   {"6", 6, true},       {"7", 6, false},  {"123456", 6, true},
        // Only the ASCII digits have a value: a superscript two is no 2.
        {"\xc2\xb2", 1, true}, {"\xd9\xa5", 1, true},
    };
    for (const auto &c : cases) {
        // Each line goes through fromUtf8, so the multi-byte rows reach the check as characters
        // rather than as separate bytes.
        EXPECT_EQ(TestEntreesMultiples(QString::fromUtf8(c.line), c.nbChoix), c.valid)
            << '"' << c.line << "\" with " << c.nbChoix << " choices";
    }
}

// leadingNumber skips leading spaces and tabs, takes an optional sign, digits and one fractional
// part, and stops at the first other character. It reads no exponent, so "1e3" gives 1. Text with
// no digit at the start, such as ".", "-" or "x3", gives 0.
TEST(QcmNumbers, aTextGivesTheNumberItBeginsWith)
{
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    const struct {
        const char *text;
        double number;
        qint32 whole;
    } cases[] = {
        {"3", 3, 3},
        {"2.5", 2.5, 2},
        {"6.5", 6.5, 6},
        {"3 choix", 3, 3},
        {"  4", 4, 4},
        {"\t5", 5, 5},
        {"+2", 2, 2},
        {"-2", -2, -2},
        {"-2.9", -2.9, -2},
        {"0.999", 0.999, 0},
        {"abc", 0, 0},
        {"", 0, 0},
        {".", 0, 0},
        {"-", 0, 0},
        {"x3", 0, 0},
        {"3.x", 3, 3},
        {"1e3", 1, 1},
        {"2147483647", 2147483647.0, most},
        {"2147483648", 2147483648.0, most},
        {"99999999999999999999", 1e20, most},
        {"-99999999999999999999", -1e20, least},
        {"0.99999999999999999999999", 1, 0},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_DOUBLE_EQ(QcmNumbers::leadingNumber(text), c.number) << '"' << c.text << '"';
        // The whole part is read from the text, not cut from the double:
        // "0.99999999999999999999999" becomes 1 as a double but stays 0 as an integer. "-2.9"
        // truncates toward zero to -2. Past the qint32 range the result clamps to the nearest
        // limit.
        EXPECT_EQ(QcmNumbers::leadingInteger(text), c.whole) << '"' << c.text << '"';
    }
}

// Hundreds of digits show that the integer stays at qint32 max however far past it the text runs,
// instead of wrapping to a small or negative value.
TEST(QcmNumbers, aHundredDigitsSaturateInsteadOfWrapping)
{
    const QString huge(100, QLatin1Char('9'));
    EXPECT_EQ(QcmNumbers::leadingInteger(huge), std::numeric_limits<qint32>::max());
    EXPECT_EQ(QcmNumbers::leadingInteger(QString(400, QLatin1Char('9'))),
              std::numeric_limits<qint32>::max());
}

// The arguments are qint64, so a qint32-max item count is judged without overflow and refused.
// Each pair of rows marks one limit: with 2 choices and 1 note, 233 items fit and 234 do not.
TEST(QcmCapacity, itemsFitTheListsByTheirChoicesAndNotes)
{
    const struct {
        qint64 nbQ, nbC, nbN;
        bool fits;
    } cases[] = {
        {100, 6, 6, true},  {101, 6, 6, false}, {350, 1, 1, true}, {351, 1, 1, false},
        {233, 2, 1, true},  {234, 2, 1, false}, {300, 1, 2, true}, {301, 1, 2, false},
        {0, 6, 6, true},    {1, 6, 6, true},
        {std::numeric_limits<qint32>::max(), 6, 6, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fitsCapacity(c.nbQ, c.nbC, c.nbN), c.fits) << c.nbQ << "x" << c.nbC << "x" << c.nbN;
}

// In the table, byChoices is 700 divided by one more than the choice count, rounded down (4
// choices: 700/5 = 140). byNotes is 600 divided by the note count, except 601 for one note.
// maxItems is the smaller of the two, so 4 choices and 2 notes allow min(140, 300) = 140 items.
TEST(QcmCapacity, largestItemCountByChoicesAndNotes)
{
    const int byChoices[] = {350, 233, 175, 140, 116, 100};
    const int byNotes[] = {601, 300, 200, 150, 120, 100};
    for (int c = 1; c <= 6; ++c) {
        for (int n = 1; n <= 6; ++n) {
            const int most = maxItems(c, n);
            EXPECT_EQ(most, std::min(byChoices[c - 1], byNotes[n - 1])) << c << " choices, " << n << " notes";
            // The count most fits and most + 1 does not, so maxItems is the exact edge of
            // fitsCapacity and not merely a safe bound.
            EXPECT_TRUE(fitsCapacity(most, c, n));
            EXPECT_FALSE(fitsCapacity(most + 1, c, n));
            // The ticks of any QCM that fits stay inside their list too.
            EXPECT_LE(qint64(most) * c, kTickSlots - 1);
        }
    }
}

// A QCM counts as complete when NbQ is not negative, NbC and NbN each lie from 1 to 6, and the
// counts fit the lists. Zero items is still complete.
TEST(QcmCapacity, aPassationRunsOnlyOnACompleteQcm)
{
    const struct {
        qint32 nbQ, nbC, nbN;
        bool complete;
    } cases[] = {
        {3, 4, 2, true},   {0, 1, 1, true},    {100, 6, 6, true},  {-2, 4, 2, false},
        {3, 0, 2, false},  {3, 7, 2, false},   {3, 4, 0, false},   {3, 4, 7, false},
        {101, 6, 6, false}, {351, 1, 1, false},
        {std::numeric_limits<qint32>::max(), 1, 1, false},
    };
    for (const auto &c : cases) {
        QcmData qcm;
        qcm.NbQ = c.nbQ;
        qcm.NbC = c.nbC;
        qcm.NbN = c.nbN;
        EXPECT_EQ(isComplete(qcm), c.complete) << c.nbQ << "x" << c.nbC << "x" << c.nbN;
    }
}

// Each list gets a fixed size at construction. set returns false and writes nothing for an index
// outside it. at returns the element's empty value (empty string, false or 0) for any outside
// index, even a huge one.
TEST(QcmData, listsKeepTheirSizeAndIgnoreIndexesOutside)
{
    QcmData qcm;
    EXPECT_EQ(qcm.TextQCM.size(), 701);
    EXPECT_EQ(qcm.RepNote.size(), 601);
    EXPECT_EQ(qcm.RepBIT.size(), 601);
    EXPECT_EQ(qcm.EnonceNote.size(), 7);
    EXPECT_TRUE(qcm.TextQCM.set(700, QStringLiteral("dernier")));
    EXPECT_FALSE(qcm.TextQCM.set(701, QStringLiteral("dehors")));
    EXPECT_FALSE(qcm.TextQCM.set(-1, QStringLiteral("dehors")));
    EXPECT_FALSE(qcm.RepBIT.set(601, true));
    EXPECT_FALSE(qcm.Totaux.set(7, 3));
    EXPECT_EQ(qcm.TextQCM.at(700), QStringLiteral("dernier"));
    EXPECT_TRUE(qcm.TextQCM.at(701).isEmpty());
    EXPECT_TRUE(qcm.TextQCM.at(-5).isEmpty());
    EXPECT_FALSE(qcm.RepBIT.at(1 << 30));
    EXPECT_EQ(qcm.Totaux.at(99), 0);
}

// setCheck and check take a 0-based choice, so index 0 is check1 and index 5 is check6. Indexes
// outside 0 to 5 are ignored on write and read back as false.
TEST(QcmData, checksByChoice)
{
    QcmData qcm;
    qcm.setCheck(0, true);
    qcm.setCheck(5, true);
    qcm.setCheck(6, true);  // no seventh choice: nothing written
    qcm.setCheck(-1, true);
    EXPECT_TRUE(qcm.check1);
    EXPECT_FALSE(qcm.check2);
    EXPECT_TRUE(qcm.check6);
    EXPECT_TRUE(qcm.check(5));
    EXPECT_FALSE(qcm.check(6));
    qcm.clearChecks();
    EXPECT_FALSE(qcm.check1 || qcm.check2 || qcm.check3 || qcm.check4 || qcm.check5 || qcm.check6);
}

// Only NbC and NbN are set, so the layout depends on them and not on NbQ. With 4 choices and 2
// notes, item 2's question sits at 10 and its choice 3 at 14, answer 1 of item 2 is at 5, and the
// first tick of item 1 is at 4.
TEST(QcmData, itemLayoutOfThreeItemsFourChoicesTwoNotes)
{
    QcmData qcm;
    qcm.NbC = 4;
    qcm.NbN = 2;
    EXPECT_EQ(qcm.questionIndex(2), 10);
    EXPECT_EQ(qcm.choiceIndex(2, 3), 14);
    EXPECT_EQ(qcm.answerIndex(2, 1), 5);
    EXPECT_EQ(qcm.tickIndex(1, 0), 4);
}

} // namespace
