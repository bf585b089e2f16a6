#pragma once

#include "app/VxWindow.h"
#include "pupil/DateRules.h"

#include <optional>

class DateField;

// What the three windows that apply the date and age rules share: the two date properties, the two date fields with their
// handlers, and IsValide / IsBissextile / CalculeAge as window methods that
// turn the rules' verdicts into the focus and the message box.
//
// A concrete window creates its fields with createEditNaiss/createEditDate
// and, once its controls exist, runs openDateFields() from its constructor,
// so that the fields' Open handlers run before the window's Event_Open.
class DateWindow : public VxWindow
{
    Q_OBJECT
public:
    // The two dates behind the fields; today's date once the fields opened.
    DateRules::DateParts DateDepart;
    DateRules::DateParts DateNaissance;

    DateField *EditDate = nullptr;  // the reference date (calculation or passation)
    DateField *EditNaiss = nullptr; // the birth date

    // Date fields' handlers.
    void EditNaiss_Open();
    virtual void EditDate_Open();
    void EditDate_ValidationError(const QString &text, int position);
    void EditNaiss_ValidationError(const QString &text, int position);
    void EditNaiss_LostFocus() {}

    // The date and age rules as the windows call them. IsValide focuses the rejected field
    // and shows the message before answering false.
    bool IsValide(const QString &text, bool naissance);
    static bool IsBissextile(int year) { return DateRules::IsBissextile(year); }
    // The age text between DateNaissance and DateDepart; nothing after the
    // "Erreur de date" message.
    std::optional<QString> CalculeAge();
    // The calling order: EditDate, then EditNaiss, then the age.
    std::optional<QString> checkDatesAndAge();

protected:
    DateWindow(const QString &referenceLine, QWidget *parent);

    DateField *createEditNaiss(QWidget *parent, bool bold);
    DateField *createEditDate(QWidget *parent, bool bold);
    void openDateFields(); // EditNaiss_Open, then EditDate_Open
    // The two identification dialogs: close and minimise boxes, shown only
    // once the window that asks for them has set them up, and every control
    // in the system font at 10 points.
    void setUpIdentificationDialog();

    // Today's date (the Open handlers' step 1) and its text.
    static DateRules::DateParts today();
    void showVerdict(const DateRules::Verdict &verdict);

private:
    static void validationError(DateField *field, const DateRules::DateParts &held,
                                const QString &text, int position);
    QString m_referenceLine;
};
