/*
 * Tests ChronoCount's one-second tick, including its carries into minutes and hours and its wrap
 * after 23:59:59, and the two-digit formatting used by chronoText.
 */
#include "app/ChronoCount.h"

#include <gtest/gtest.h>

namespace {

TEST(ChronoCount, oneTickCarriesIntoMinutesHoursAndWrapsAtMidnight)
{
    const struct {
        ChronoCount before;
        ChronoCount after;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 0, 58}, {0, 0, 59}},
        {{0, 0, 59}, {0, 1, 0}},
        {{0, 59, 59}, {1, 0, 0}},
        {{5, 12, 59}, {5, 13, 0}},
        {{23, 59, 59}, {0, 0, 0}},
        {{23, 59, 58}, {23, 59, 59}},
    };
    // Each case ticks once; the message names the starting time.
    for (const auto &c : cases) {
        ChronoCount count = c.before;
        count.tick();
        EXPECT_EQ(count.heures, c.after.heures) << chronoText(c.before).toStdString();
        EXPECT_EQ(count.minutes, c.after.minutes) << chronoText(c.before).toStdString();
        EXPECT_EQ(count.chrono, c.after.chrono) << chronoText(c.before).toStdString();
    }
}

TEST(ChronoCount, countingGoesOnAfterMidnight)
{
    ChronoCount count{23, 59, 59};
    // The first tick wraps to 00 : 00 : 00, and sixty more reach one minute past.
    for (int i = 0; i < 61; ++i)
        count.tick();
    EXPECT_EQ(chronoText(count), QStringLiteral("00 : 01 : 00"));
}

TEST(ChronoCount, twoDigitsPadsBelowTen)
{
    EXPECT_EQ(twoDigits(0), QStringLiteral("00"));
    EXPECT_EQ(twoDigits(7), QStringLiteral("07"));
    EXPECT_EQ(twoDigits(10), QStringLiteral("10"));
    // Numbers of three digits are kept whole, not cut to two.
    EXPECT_EQ(twoDigits(123), QStringLiteral("123"));
}

} // namespace
