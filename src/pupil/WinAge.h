#pragma once

#include "pupil/DateWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The age calculator: a date of calculation, a birth date, and
// the age between them shown in a read-only field by "Calculer".
class WinAge : public DateWindow
{
    Q_OBJECT
public:
    explicit WinAge(QWidget *parent = nullptr);

    QLabel *StaticText1 = nullptr;   // "Date :"
    QLabel *StaticText2 = nullptr;   // "Naissance :"
    QLineEdit *EditAge = nullptr;    // the age text, read-only
    QPushButton *BoutonCalc = nullptr;   // "Calculer", the default button
    QPushButton *BoutonFermer = nullptr; // "Fermer"

    void BoutonCalc_Action();
    void BoutonFermer_Action();
};
