/*
 * Base for the windows holding a birth-date field and a reference-date field. It creates the
 * DateFields and connects their signals to the handlers, and the Open handlers fill both fields
 * with today's date. When a field refuses a character other than a digit or '/', the window puts
 * back the held date's text and beeps. IsValide, CalculeAge and checkDatesAndAge wrap the
 * DateRules checks: the rules update DateDepart and DateNaissance, and showVerdict focuses the
 * rejected field and shows the message. The create methods must run before openDateFields, because
 * the Open handlers use the stored field pointers.
 */
#include "DateWindow.h"

#include "app/Dialogs.h"
#include "app/Environment.h"
#include "pupil/DateField.h"

#include <QApplication>
#include <QDate>

using namespace DateRules;

DateWindow::DateWindow(const QString &referenceLine, QWidget *parent)
    : VxWindow(parent)
    , m_referenceLine(referenceLine)
{
}

DateField *DateWindow::createEditNaiss(QWidget *parent, bool bold)
{
    auto *f = new DateField(parent);
    f->setObjectName(QStringLiteral("EditNaiss"));
    f->setToolTip(QStringLiteral("Date de naissance (jj/mm/aaaa)"));
    QFont font = f->font();
    font.setBold(bold);
    f->setFont(font);
    // Only the birth-date field is connected to a lost-focus handler.
    connect(f, &DateField::validationError, this, &DateWindow::EditNaiss_ValidationError);
    connect(f, &DateField::lostFocus, this, &DateWindow::EditNaiss_LostFocus);
    EditNaiss = f;
    return f;
}

DateField *DateWindow::createEditDate(QWidget *parent, bool bold)
{
    auto *f = new DateField(parent);
    f->setObjectName(QStringLiteral("EditDate"));
    f->setToolTip(QStringLiteral("Date pour le calcul (jj/mm/aaaa)"));
    QFont font = f->font();
    font.setBold(bold);
    f->setFont(font);
    connect(f, &DateField::validationError, this, &DateWindow::EditDate_ValidationError);
    EditDate = f;
    return f;
}

void DateWindow::openDateFields()
{
    EditNaiss_Open();
    EditDate_Open();
}

DateParts DateWindow::today()
{
    const QDate d = Environment::current().today();
    return {d.day(), d.month(), d.year()};
}

void DateWindow::EditNaiss_Open()
{
    DateNaissance = today();
    EditNaiss->setText(dateText(DateNaissance));
}

void DateWindow::EditDate_Open()
{
    DateDepart = today();
    EditDate->setText(dateText(DateDepart));
}

void DateWindow::validationError(DateField *field, const DateParts &held, const QString &text,
                                 int position)
{
    // The position counts from 1. A position outside the text gives an empty string, and the
    // method then does nothing.
    const QString refused = text.mid(position - 1, 1);
    if (refused.isEmpty())
        return;
    const QChar c = refused.at(0);
    // A refused digit or '/' changes nothing. Any other character, for example 'a' typed into
    // EditDate, resets the field to dateText(DateDepart) and beeps.
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('/'))
        return;
    field->setText(dateText(held));
    Dialogs::current().beep();
}

void DateWindow::EditDate_ValidationError(const QString &text, int position)
{
    validationError(EditDate, DateDepart, text, position);
}

void DateWindow::EditNaiss_ValidationError(const QString &text, int position)
{
    validationError(EditNaiss, DateNaissance, text, position);
}

void DateWindow::showVerdict(const Verdict &verdict)
{
    if (verdict.ok)
        return;
    // The focus moves to the rejected field before the message is shown.
    // Its date is selected too, so that the corrected date typed next
    // replaces it: a masked field types over the digits at its cursor,
    // which after a whole date sits past the last one and takes nothing.
    DateField *rejected = verdict.focus == Field::EditDate    ? EditDate
                        : verdict.focus == Field::EditNaiss ? EditNaiss
                                                            : nullptr;
    // Field::None, which the age verdict uses, leaves the focus where it is.
    if (rejected) {
        rejected->setFocus();
        rejected->selectAll();
    }
    Dialogs::show(verdict.message, verdict.title, MsgIcon::Stop);
}

bool DateWindow::IsValide(const QString &text, bool naissance)
{
    // An accepted text is stored into DateDepart or DateNaissance by the rules themselves.
    const Verdict v = DateRules::IsValide(text, naissance, m_referenceLine, DateDepart, DateNaissance);
    showVerdict(v);
    return v.ok;
}

std::optional<QString> DateWindow::CalculeAge()
{
    QString age;
    const Verdict v = DateRules::CalculeAge(DateNaissance, DateDepart, age);
    showVerdict(v);
    if (!v.ok)
        return std::nullopt;
    return age;
}

std::optional<QString> DateWindow::checkDatesAndAge()
{
    // Each step has already shown its message when it answers false, so callers only need to stop.
    if (!IsValide(EditDate->dateText(), false))
        return std::nullopt;
    if (!IsValide(EditNaiss->dateText(), true))
        return std::nullopt;
    return CalculeAge();
}

void DateWindow::setUpIdentificationDialog()
{
    setCloseAndMinimiseBoxesOnly();
    setVisibleAtCreation(false);
    QFont f = QApplication::font();
    f.setPointSize(10);
    setFont(f);
}
