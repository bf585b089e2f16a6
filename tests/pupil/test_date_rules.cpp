// The date and age rules, as tables.
#include "pupil/DateRules.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace DateRules;

namespace DateRules {
// Lives in DateRules beside DateParts so Google Test finds it by argument-dependent lookup and
// prints a failing date as day/month/year instead of raw bytes.
void PrintTo(const DateParts &d, std::ostream *os)
{
    *os << d.day << "/" << d.month << "/" << d.year;
}
} // namespace DateRules

namespace {

// Turns a QString into std::string so results compare with plain string literals and print
// readably on failure.
std::string s(const QString &q) { return q.toStdString(); }

// ---------------------------------------------------------------- leap years

struct LeapCase {
    int year;
    bool leap;
};

void PrintTo(const LeapCase &c, std::ostream *os) { *os << c.year; }

class LeapYears : public ::testing::TestWithParam<LeapCase> {};

TEST_P(LeapYears, Gregorian)
{
    // The table expects the Gregorian rule: a year divisible by 4 is leap unless divisible by 100
    // and not by 400, so 1900 and 2100 are common while 2000, 1600 and year 0 are leap.
    EXPECT_EQ(IsBissextile(GetParam().year), GetParam().leap) << GetParam().year;
}

INSTANTIATE_TEST_SUITE_P(Pupil, LeapYears, ::testing::Values(
    LeapCase{2000, true}, LeapCase{2020, true}, LeapCase{2024, true}, LeapCase{2400, true},
    LeapCase{1600, true}, LeapCase{4, true}, LeapCase{0, true},
    LeapCase{1900, false}, LeapCase{2019, false}, LeapCase{2100, false}, LeapCase{1800, false},
    LeapCase{2023, false}, LeapCase{1, false}));

// ------------------------------------------------------- reading a date text

struct ReadCase {
    const char *text;
    DateParts parts;
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class ReadingDateTexts : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingDateTexts, ByPosition)
{
    // Compares whole DateParts, so a single wrong part fails the row and PrintTo shows both dates.
    EXPECT_EQ(readDateText(QString::fromUtf8(GetParam().text)), GetParam().parts) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Pupil, ReadingDateTexts, ::testing::Values(
    ReadCase{"07/03/2011", {7, 3, 2011}},
    ReadCase{"31/12/1999", {31, 12, 1999}},
    ReadCase{"01/01/0000", {1, 1, 0}},
    // Unfilled mask positions are blanks: a part with no digits counts as 0.
    ReadCase{"  /03/2011", {0, 3, 2011}},
    ReadCase{"1 /03/2011", {1, 3, 2011}},
    ReadCase{" 1/ 3/2011", {1, 3, 2011}},
    ReadCase{"05/03/20  ", {5, 3, 20}},
    ReadCase{"  /  /    ", {0, 0, 0}},
    // The separators are never tested.
    ReadCase{"05x03y2011", {5, 3, 2011}},
    ReadCase{"", {0, 0, 0}}));

// ---------------------------------------------------- writing a date text

struct TextCase {
    DateParts parts;
    const char *text;
};

void PrintTo(const TextCase &c, std::ostream *os) { *os << c.text; }

class WritingDateTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(WritingDateTexts, DayAndMonthOnTwoDigits)
{
    // Day and month are padded with a leading zero, 5 becoming 05, while 25 and 12 stay as they
    // are.
    EXPECT_EQ(s(dateText(GetParam().parts)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Pupil, WritingDateTexts, ::testing::Values(
    TextCase{{5, 3, 2024}, "05/03/2024"},
    TextCase{{25, 12, 2024}, "25/12/2024"},
    TextCase{{12, 10, 2015}, "12/10/2015"},
    TextCase{{31, 4, 2015}, "31/04/2015"},
    // The year is written in plain decimal.
    TextCase{{1, 1, 0}, "01/01/0"}));

// ------------------------------------------------------------- validity

struct ValidCase {
    const char *text;
    bool valid;
};

void PrintTo(const ValidCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class DateValidity : public ::testing::TestWithParam<ValidCase> {};

TEST_P(DateValidity, AsIsValideSeesIt)
{
    // Goes through readDateText first, so a blank year reads 0 and "01/01/    " is accepted, while
    // "  /  /    " fails on its zero day and month.
    EXPECT_EQ(isValidDate(readDateText(QString::fromUtf8(GetParam().text))), GetParam().valid)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Pupil, DateValidity, ::testing::Values(
    // February of leap and common years.
    ValidCase{"29/02/2020", true}, ValidCase{"29/02/2000", true}, ValidCase{"28/02/2019", true},
    ValidCase{"29/02/2019", false}, ValidCase{"29/02/1900", false}, ValidCase{"30/02/2020", false},
    ValidCase{"31/02/2001", false},
    // Other months take days 1 to 31; any four-digit year.
    ValidCase{"31/04/2015", true}, ValidCase{"31/06/2015", true}, ValidCase{"31/09/2015", true},
    ValidCase{"31/11/2015", true}, ValidCase{"01/01/0000", true}, ValidCase{"31/12/9999", true},
    // Day and month ranges.
    ValidCase{"00/05/2015", false}, ValidCase{"32/01/2015", false}, ValidCase{"15/00/2015", false},
    ValidCase{"15/13/2015", false}, ValidCase{"45/13/2015", false}, ValidCase{"  /  /    ", false},
    ValidCase{"01/01/    ", true}));

// ------------------------------------------------ IsValide: store or refuse

struct IsValideCase {
    const char *text;
    // Chooses which date the text is for: true for the birth date, false for the reference date.
    bool naissance;
    bool accepted;
    const char *message; // when refused
    // The field expected to receive focus after a refusal.
    Field focus;
};

void PrintTo(const IsValideCase &c, std::ostream *os) { *os << c.text << (c.naissance ? " naissance" : " depart"); }

class IsValideTable : public ::testing::TestWithParam<IsValideCase> {};

TEST_P(IsValideTable, StoresOrReportsOnTheRightSide)
{
    const IsValideCase &c = GetParam();
    // The two start dates differ by a day, so a store on the wrong side, or on both, shows in the
    // comparisons below.
    const DateParts depart0{5, 3, 2024}, naissance0{6, 3, 2024};
    DateParts depart = depart0, naissance = naissance0;
    // LignePassation picks the word used for the reference date in the message, "passation" in the
    // first refusal row.
    const Verdict v = IsValide(QString::fromUtf8(c.text), c.naissance, LignePassation, depart, naissance);
    EXPECT_EQ(v.ok, c.accepted);
    if (c.accepted) {
        const DateParts read = readDateText(QString::fromUtf8(c.text));
        // On acceptance only the chosen side takes the parts read from the text; the other side
        // must still hold its start value.
        EXPECT_EQ(c.naissance ? naissance : depart, read);
        EXPECT_EQ(c.naissance ? depart : naissance, c.naissance ? depart0 : naissance0);
        EXPECT_TRUE(v.message.isEmpty());
        EXPECT_EQ(v.focus, Field::None);
    } else {
        // A refusal stores nothing on either side and reports the title "Erreur date" with focus
        // on the field of the rejected text.
        EXPECT_EQ(depart, depart0);
        EXPECT_EQ(naissance, naissance0);
        EXPECT_EQ(s(v.message), c.message);
        EXPECT_EQ(s(v.title), "Erreur date");
        EXPECT_EQ(v.focus, c.focus);
    }
}

// The rows show 31/04/2015 accepted as a birth date, 30/02/2021 refused as a reference date since
// 2021 is common, and 45/13/2015 refused as a birth date, each refusal naming its own field.
INSTANTIATE_TEST_SUITE_P(Pupil, IsValideTable, ::testing::Values(
    IsValideCase{"14/03/2020", false, true, "", Field::None},
    IsValideCase{"15/03/2010", true, true, "", Field::None},
    IsValideCase{"31/04/2015", true, true, "", Field::None},
    IsValideCase{"30/02/2021", false, false,
                 "La date de passation n'est pas valide !\nMerci de vérifier votre entrée.", Field::EditDate},
    IsValideCase{"45/13/2015", true, false,
                 "La date de Naissance n'est pas valide !\nMerci de vérifier votre entrée.", Field::EditNaiss}));

TEST(IsValide, ReferenceLineIsTheWindows)
{
    DateParts depart, naissance;
    // With LigneCalcul the reference date is called "Calcul" in the message; the two dates are
    // only there to be passed.
    const Verdict v = IsValide(QStringLiteral("32/01/2008"), false, LigneCalcul, depart, naissance);
    EXPECT_EQ(s(v.message), "La date de Calcul n'est pas valide !\nMerci de vérifier votre entrée.");
}

// ---------------------------------------------------------------- ages

struct AgeCase {
    const char *naissance;
    const char *depart;
    const char *text;
};

void PrintTo(const AgeCase &c, std::ostream *os) { *os << c.naissance << " -> " << c.depart; }

class AgeTexts : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeTexts, BorrowsAndParts)
{
    const AgeCase &c = GetParam();
    // Starts from a marker so an expected empty text cannot pass by the text simply staying as it
    // was.
    QString text = QStringLiteral("unchanged");
    const Verdict v = CalculeAge(readDateText(QString::fromUtf8(c.naissance)),
                                 readDateText(QString::fromUtf8(c.depart)), text);
    ASSERT_TRUE(v.ok) << c.naissance << " " << c.depart;
    EXPECT_EQ(s(text), c.text) << c.naissance << " -> " << c.depart;
}

// Worked borrow for 15/03/2010 to 14/03/2020: the raw difference is 10 years, 0 months and -1 day;
// the year borrow gives 9 years 12 months, then the day borrow takes one month and adds the 29
// days of February 2020, giving 9 years 11 months 28 days.
INSTANTIATE_TEST_SUITE_P(Pupil, AgeTexts, ::testing::Values(
    // Same day: empty text.
    AgeCase{"01/01/2020", "01/01/2020", ""},
    // Under a year: the text begins with a blank.
    AgeCase{"01/01/2020", "02/01/2020", " 1 jour"},
    AgeCase{"01/01/2020", "03/01/2020", " 2 jours"},
    AgeCase{"01/01/2020", "01/02/2020", " 1 mois"},
    AgeCase{"01/01/2020", "01/06/2020", " 5 mois"},
    AgeCase{"12/12/2019", "15/03/2020", " 3 mois 3 jours"},
    // Whole years: singular and plural, zero parts left out.
    AgeCase{"01/01/2019", "01/01/2020", "1 an"},
    AgeCase{"01/01/2013", "01/01/2020", "7 ans"},
    AgeCase{"01/01/2019", "02/01/2020", "1 an 1 jour"},
    AgeCase{"01/01/2018", "05/01/2020", "2 ans 4 jours"},
    AgeCase{"20/05/2015", "21/06/2017", "2 ans 1 mois 1 jour"},
    AgeCase{"10/01/2013", "25/04/2020", "7 ans 3 mois 15 jours"},
    // Year borrow (months <= 0 with years > 0).
    AgeCase{"15/06/2015", "15/03/2020", "4 ans 9 mois"},
    // Month borrows by reference month: February of a leap year (29 days)...
    AgeCase{"15/03/2010", "14/03/2020", "9 ans 11 mois 28 jours"},
    // ... of a common year (28 days) ...
    AgeCase{"15/03/2010", "14/03/2021", "10 ans 11 mois 27 jours"},
    // ... January (31), December (31), April (30).
    AgeCase{"29/02/2016", "28/02/2017", " 11 mois 30 jours"},
    AgeCase{"31/12/2019", "01/01/2020", " 1 jour"},
    AgeCase{"20/04/2019", "10/05/2020", "1 an 20 jours"},
    // Only one month is borrowed: days left at or below zero are left out.
    AgeCase{"31/01/2021", "01/03/2021", " 1 mois"},
    AgeCase{"31/03/2010", "01/05/2020", "10 ans 1 mois"},
    // A borrowed year undone when no day had to be borrowed.
    AgeCase{"10/03/2010", "10/03/2020", "10 ans"}));

struct AgePartsCase {
    DateParts naissance, depart;
    AgeParts age;
};

void PrintTo(const AgePartsCase &c, std::ostream *os) { PrintTo(c.naissance, os); *os << " -> "; PrintTo(c.depart, os); }

class AgeNumbers : public ::testing::TestWithParam<AgePartsCase> {};

TEST_P(AgeNumbers, YearsMonthsDays)
{
    // Every part starts at -9 so each one must be written by ageBetween for the row to pass.
    AgeParts age{-9, -9, -9};
    ASSERT_TRUE(ageBetween(GetParam().naissance, GetParam().depart, age));
    EXPECT_EQ(age.years, GetParam().age.years);
    EXPECT_EQ(age.months, GetParam().age.months);
    EXPECT_EQ(age.days, GetParam().age.days);
}

// For 31/01/2021 to 01/03/2021 the raw difference is 2 months and -30 days; one month borrowed
// with February 2021's 28 days leaves 1 month and -2 days, and the -2 stays in the parts though
// the text drops it.
INSTANTIATE_TEST_SUITE_P(Pupil, AgeNumbers, ::testing::Values(
    AgePartsCase{{31, 1, 2021}, {1, 3, 2021}, {0, 1, -2}},
    AgePartsCase{{31, 3, 2010}, {1, 5, 2020}, {10, 1, 0}},
    AgePartsCase{{15, 3, 2010}, {14, 3, 2020}, {9, 11, 28}},
    AgePartsCase{{1, 1, 2020}, {1, 1, 2020}, {0, 0, 0}}));

struct AgeTextCase {
    AgeParts age;
    const char *text;
};

void PrintTo(const AgeTextCase &c, std::ostream *os) { *os << c.age.years << "/" << c.age.months << "/" << c.age.days; }

class AgeTextBuilding : public ::testing::TestWithParam<AgeTextCase> {};

TEST_P(AgeTextBuilding, PartsOfZeroOrLessLeftOut)
{
    // ageText writes only the parts above zero, "an" and "jour" for 1 and their plurals above it,
    // so {12, 0, 2} gives "12 ans 2 jours" and {-1, -1, -1} gives an empty text.
    EXPECT_EQ(s(ageText(GetParam().age)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Pupil, AgeTextBuilding, ::testing::Values(
    AgeTextCase{{0, 0, 0}, ""}, AgeTextCase{{1, 0, 0}, "1 an"}, AgeTextCase{{2, 0, 0}, "2 ans"},
    AgeTextCase{{0, 1, 0}, " 1 mois"}, AgeTextCase{{0, 11, 0}, " 11 mois"},
    AgeTextCase{{0, 0, 1}, " 1 jour"}, AgeTextCase{{0, 0, 30}, " 30 jours"},
    AgeTextCase{{1, 1, 1}, "1 an 1 mois 1 jour"}, AgeTextCase{{12, 0, 2}, "12 ans 2 jours"},
    AgeTextCase{{0, 1, -2}, " 1 mois"}, AgeTextCase{{-1, -1, -1}, ""}));

// Birth after the reference date.
struct LaterBirthCase {
    const char *naissance;
    const char *depart;
};

void PrintTo(const LaterBirthCase &c, std::ostream *os) { *os << c.naissance << " -> " << c.depart; }

class BirthAfterReference : public ::testing::TestWithParam<LaterBirthCase> {};

TEST_P(BirthAfterReference, ErreurDeDate)
{
    // The marker must survive, showing that a refused age leaves the text alone.
    QString text = QStringLiteral("unchanged");
    const Verdict v = CalculeAge(readDateText(QString::fromUtf8(GetParam().naissance)),
                                 readDateText(QString::fromUtf8(GetParam().depart)), text);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(s(v.message), "Nul n'est sensé avoir vécu avant sa naissance !\n"
                            "Merci de vérifier les dates entrées...");
    // The age refusal uses the title "Erreur de date", not the "Erreur date" of a rejected date
    // text, and moves focus nowhere.
    EXPECT_EQ(s(v.title), "Erreur de date");
    EXPECT_EQ(v.focus, Field::None);
    EXPECT_EQ(s(text), "unchanged");
}

// Birth one day later, one day later across a month end, one day later across a year end, and six
// years later than the reference date.
INSTANTIATE_TEST_SUITE_P(Pupil, BirthAfterReference, ::testing::Values(
    LaterBirthCase{"02/01/2020", "01/01/2020"}, LaterBirthCase{"01/02/2020", "31/01/2020"},
    LaterBirthCase{"01/01/2021", "31/12/2020"}, LaterBirthCase{"05/03/2030", "05/03/2024"}));

// ------------------------------------------------- order of the checks

struct OrderCase {
    const char *name;
    const char *editDate;
    const char *editNaiss;
    const char *message; // empty: accepted
    const char *title;
    Field focus;
    const char *age;         // the age text when accepted
    DateParts departAfter;   // the date properties afterwards
    DateParts naissanceAfter;
};

void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.editDate << " " << c.editNaiss; }

class OrderOfChecks : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderOfChecks, ReferenceThenBirthThenAge)
{
    const OrderCase &c = GetParam();
    // Both dates start at 05/03/2024 so the rows can show which checks stored their date before a
    // later one failed.
    DateParts depart{5, 3, 2024}, naissance{5, 3, 2024};
    QString age = QStringLiteral("previous");
    // checkDatesAndAge checks the reference text, then the birth text, then the age, stopping at
    // the first refusal; each accepted date is stored before the next check runs.
    const Verdict v = checkDatesAndAge(QString::fromUtf8(c.editDate), QString::fromUtf8(c.editNaiss),
                                       LigneCalcul, depart, naissance, age);
    EXPECT_EQ(s(v.message), c.message);
    EXPECT_EQ(s(v.title), c.title);
    EXPECT_EQ(v.focus, c.focus);
    EXPECT_EQ(v.ok, std::string(c.message).empty());
    // The age text changes only when every check passes; a refusal leaves "previous" in place.
    EXPECT_EQ(s(age), v.ok ? c.age : "previous");
    EXPECT_EQ(depart, c.departAfter);
    EXPECT_EQ(naissance, c.naissanceAfter);
}

// In the age_last row both dates are valid and stay stored though the age is refused; the lambda
// names each instance after its row, so the names hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pupil, OrderOfChecks, ::testing::Values(
    OrderCase{"both_fine", "14/03/2020", "15/03/2010", "", "", Field::None,
              "9 ans 11 mois 28 jours", {14, 3, 2020}, {15, 3, 2010}},
    // A rejected reference date is the only message: the birth date is not
    // looked at.
    OrderCase{"reference_first", "30/02/2021", "45/13/2015",
              "La date de Calcul n'est pas valide !\nMerci de vérifier votre entrée.", "Erreur date",
              Field::EditDate, "", {5, 3, 2024}, {5, 3, 2024}},
    // The reference date was accepted and stays stored.
    OrderCase{"birth_second", "14/03/2020", "45/13/2015",
              "La date de Naissance n'est pas valide !\nMerci de vérifier votre entrée.", "Erreur date",
              Field::EditNaiss, "", {14, 3, 2020}, {5, 3, 2024}},
    OrderCase{"age_last", "01/01/2020", "02/01/2020",
              "Nul n'est sensé avoir vécu avant sa naissance !\nMerci de vérifier les dates entrées...",
              "Erreur de date", Field::None, "", {1, 1, 2020}, {2, 1, 2020}},
    OrderCase{"same_day", "01/01/2020", "01/01/2020", "", "", Field::None, "", {1, 1, 2020}, {1, 1, 2020}}),
    [](const ::testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

} // namespace
