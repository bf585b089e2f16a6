/*
 * Reads dd/mm/yyyy texts by fixed positions, checks the day and month ranges and February, and
 * computes an age in years, months and days with a French text for it. Each rule answers with a
 * Verdict that the windows turn into a focus change and a message box. checkDatesAndAge runs the
 * reference date, then the birth date, then the age. It writes each accepted date into the
 * caller's DateParts as it goes, so an early rejection can leave the first date updated.
 */
#include "DateRules.h"

namespace DateRules {

namespace {

// The decimal value of a piece of text, read as a lenient number parse: leading
// blanks skipped, an optional sign, then digits up to the first non-digit;
// no digits gives 0.
int decimalValue(const QString &part)
{
    // Examples: " 7" gives 7, "1 " gives 1 because the blank stops the digits, and "  " gives 0.
    // Since the mask leaves blanks in unfilled positions, an empty part reads as 0.
    int i = 0;
    const int n = int(part.size());
    while (i < n && part.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (part.at(i) == QLatin1Char('-') || part.at(i) == QLatin1Char('+'))) {
        negative = part.at(i) == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    for (; i < n; ++i) {
        const QChar c = part.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > 1000000000LL) // more digits than a date field holds
            break;
    }
    return int(negative ? -value : value);
}

QString twoDigits(int n)
{
    // Numbers below ten get a leading zero: 7 gives "07".
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

const QString SecondeLigneDate = QStringLiteral("Merci de vérifier votre entrée.");
const QString TitreDate = QStringLiteral("Erreur date");
const QString LigneNaissance = QStringLiteral("La date de Naissance n'est pas valide !");

// Days in the month before the reference month (the borrowed month).
int daysOfMonthBefore(int referenceMonth, int referenceYear)
{
    // The reference month's predecessor decides the count. Month 3 borrows February, which has 29
    // days in a leap reference year. Months 5, 7, 10 and 12 borrow the 30-day April, June,
    // September and November. Month 1 borrows December, with 31 days.
    switch (referenceMonth) {
    case 5: case 7: case 10: case 12:
        return 30;
    case 3:
        return IsBissextile(referenceYear) ? 29 : 28;
    default:
        return 31;
    }
}

} // namespace

DateParts readDateText(const QString &text)
{
    DateParts d;
    // For "12/03/2024" the parts read are "12", "03" and "2024". The year is taken from the last
    // four characters, whatever length comes before them.
    d.day = decimalValue(text.mid(0, 2));
    d.month = decimalValue(text.mid(3, 2));
    d.year = decimalValue(text.right(4));
    return d;
}

QString dateText(const DateParts &date)
{
    return twoDigits(date.day) + QLatin1Char('/') + twoDigits(date.month) + QLatin1Char('/')
         + QString::number(date.year);
}

bool IsBissextile(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool isValidDate(const DateParts &date)
{
    // Only day 1-31, month 1-12 and the February length are tested, so 31/04 passes and any year
    // is accepted.
    bool valid = true;
    if (date.day < 1 || date.day > 31)
        valid = false;
    if (date.month < 1 || date.month > 12)
        valid = false;
    if (date.month == 2) {
        if (IsBissextile(date.year)) {
            if (date.day > 29)
                valid = false;
        } else if (date.day > 28) {
            valid = false;
        }
    }
    return valid;
}

Verdict IsValide(const QString &text, bool naissance, const QString &referenceLine,
                 DateParts &dateDepart, DateParts &dateNaissance)
{
    const DateParts date = readDateText(text);
    if (isValidDate(date)) {
        (naissance ? dateNaissance : dateDepart) = date;
        return {};
    }
    Verdict v;
    v.ok = false;
    v.focus = naissance ? Field::EditNaiss : Field::EditDate;
    v.message = (naissance ? LigneNaissance : referenceLine) + QLatin1Char('\n') + SecondeLigneDate;
    v.title = TitreDate;
    return v;
}

bool ageBetween(const DateParts &naissance, const DateParts &depart, AgeParts &age)
{
    const int by = naissance.year, bm = naissance.month, bd = naissance.day;
    const int ry = depart.year, rm = depart.month, rd = depart.day;
    int years = ry - by;
    // A birth after the reference date is refused. The same date on both sides gives an age of 0,
    // 0, 0.
    if (years < 0 || (years == 0 && rm < bm) || (years == 0 && rm == bm && rd < bd))
        return false;
    int months = rm - bm;
    int days = rd - bd;
    // A year is borrowed even when the months are equal. For birth 15/03/2010 and reference
    // 20/03/2017 this gives 6 years 12 months, which the step below turns back into 7 years 0
    // months 5 days.
    if (months <= 0 && years > 0) {
        years -= 1;
        months += 12;
    }
    if (days < 0) {
        months -= 1;
        // For birth 20/03/2010 and reference 15/03/2017: after the year borrow, months are 12 and
        // days are -5. Borrowing February 2017 (28 days) gives 6 years 11 months 23 days.
        days += daysOfMonthBefore(rm, ry);
    }
    if (months == 12) {
        years += 1;
        months = 0;
    }
    age = {years, months, days};
    return true;
}

QString ageText(const AgeParts &age)
{
    QString text;
    // "an" and "jour" take an 's' above 1, while "mois" stays as it is. The month and day parts
    // each start with a blank, so an age of 0 years begins with one.
    if (age.years > 0) {
        text += QString::number(age.years) + QStringLiteral(" an");
        if (age.years > 1)
            text += QLatin1Char('s');
    }
    if (age.months > 0)
        text += QLatin1Char(' ') + QString::number(age.months) + QStringLiteral(" mois");
    if (age.days > 0) {
        text += QLatin1Char(' ') + QString::number(age.days) + QStringLiteral(" jour");
        if (age.days > 1)
            text += QLatin1Char('s');
    }
    return text;
}

Verdict CalculeAge(const DateParts &dateNaissance, const DateParts &dateDepart, QString &ageTextOut)
{
    AgeParts age;
    // On refusal ageTextOut is not written.
    if (!ageBetween(dateNaissance, dateDepart, age)) {
        Verdict v;
        v.ok = false;
        v.focus = Field::None;
        v.message = QStringLiteral("Nul n'est sensé avoir vécu avant sa naissance !\n"
                                   "Merci de vérifier les dates entrées...");
        v.title = QStringLiteral("Erreur de date");
        return v;
    }
    ageTextOut = ageText(age);
    return {};
}

Verdict checkDatesAndAge(const QString &editDateText, const QString &editNaissText,
                         const QString &referenceLine, DateParts &dateDepart,
                         DateParts &dateNaissance, QString &ageTextOut)
{
    // The reference date is checked before the birth date, so its rejection is the one reported
    // when both fields are wrong.
    Verdict v = IsValide(editDateText, false, referenceLine, dateDepart, dateNaissance);
    if (!v.ok)
        return v;
    v = IsValide(editNaissText, true, referenceLine, dateDepart, dateNaissance);
    if (!v.ok)
        return v;
    return CalculeAge(dateNaissance, dateDepart, ageTextOut);
}

} // namespace DateRules
