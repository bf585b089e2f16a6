#pragma once

#include "pupil/DateWindow.h"

class QGridLayout;
class QLabel;
class QLineEdit;

// What the QCM and the dictation identification dialogs share: the pupil's
// names and the two dates, with their labels, laid out in the same four rows.
class IdentificationDialog : public DateWindow
{
    Q_OBJECT
public:
    QLabel *StaticNaissance = nullptr; // "Naissance :"
    QLabel *StaticDate = nullptr;      // "Date :"
    QLabel *StaticNom = nullptr;       // "Nom :"
    QLabel *StaticPrenom = nullptr;    // "Prénom :"
    QLineEdit *EditNom = nullptr;
    QLineEdit *EditPrenom = nullptr;

protected:
    using DateWindow::DateWindow;

    // The four fields, created in the keyboard order: first name, surname,
    // passation date, birth date.
    void createIdentityFields(QWidget *parent);
    void createIdentityLabels(QWidget *parent);
    // Rows 0 to 3 of the form: first name, surname, date, birth date.
    void addIdentityRows(QGridLayout *grid);

    // A label of the form, right-aligned against its field.
    static QLabel *formLabel(const char *name, const QString &text, QWidget *parent);
};
