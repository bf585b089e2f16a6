#pragma once

#include <QString>

// The date and age rules of the pupil identification, with no
// window in them. The three windows that apply them (the age calculator and
// the two identification dialogs) turn a Verdict into the message box and
// the focus that the user is shown.
namespace DateRules {

// A date as the rules keep it: plain day, month and year, with no calendar
// check, so that what IsValide accepts (31/04, year 0000) is kept as typed.
struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;
    friend bool operator==(const DateParts &, const DateParts &) = default;
};

struct AgeParts {
    int years = 0;
    int months = 0;
    int days = 0;
    friend bool operator==(const AgeParts &, const AgeParts &) = default;
};

// Which of a window's two date fields a verdict is about.
enum class Field { None, EditDate, EditNaiss };

// What a rule found. When ok is false the window gives the focus to
// `focus` (unless None), then shows `message` titled `title` with the stop
// icon and one OK button, and stops its handler.
struct Verdict {
    bool ok = true;
    Field focus = Field::None;
    QString message;
    QString title;
};

// First lines of the message for a rejected reference date.
inline const QString LigneCalcul = QStringLiteral("La date de Calcul n'est pas valide !");
inline const QString LignePassation = QStringLiteral("La date de passation n'est pas valide !");

// Reads a date text dd/mm/yyyy by position: characters 1-2, 4-5 and the last
// four. A part that holds no digits counts as 0; separators are not tested.
DateParts readDateText(const QString &text);
// dd/mm/ + the year in plain decimal (the text of the date fields' rules).
QString dateText(const DateParts &date);

bool IsBissextile(int year);
// The tests of IsValide on a date already read (day 1-31, month 1-12,
// February 28 or 29 days); nothing else is tested.
bool isValidDate(const DateParts &date);

// IsValide: checks one date text. naissance true: the birth date, stored
// into dateNaissance when accepted; false: the reference date, stored into
// dateDepart. referenceLine is the window's first line for a rejected
// reference date. A rejected text leaves both dates as they were.
Verdict IsValide(const QString &text, bool naissance, const QString &referenceLine,
                 DateParts &dateDepart, DateParts &dateNaissance);

// The age between a birth date and a reference date; false when the birth
// is after the reference date.
bool ageBetween(const DateParts &naissance, const DateParts &depart, AgeParts &age);
// The age text: "7 ans 3 mois 1 jour", parts of 0 left out, so it may be
// empty or begin with a blank.
QString ageText(const AgeParts &age);

// CalculeAge: the age text between DateNaissance and DateDepart, or the
// "Erreur de date" verdict (ageTextOut then untouched).
Verdict CalculeAge(const DateParts &dateNaissance, const DateParts &dateDepart, QString &ageTextOut);

// The calling order: the reference date, then the birth date,
// then the age; stops at the first rejection. The date properties are
// updated as IsValide accepts them; ageTextOut is written only when all
// three steps pass.
Verdict checkDatesAndAge(const QString &editDateText, const QString &editNaissText,
                         const QString &referenceLine, DateParts &dateDepart,
                         DateParts &dateNaissance, QString &ageTextOut);

} // namespace DateRules
