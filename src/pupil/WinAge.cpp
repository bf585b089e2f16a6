/*
 * An age calculator window holds a calculation date, a birth date and a read-only field where
 * "Calculer" writes the age between them. The constructor creates the controls in keyboard order
 * and lays out the date grid, the age field and the centred buttons. It connects the buttons and
 * calls openDateFields last, once both date fields exist. BoutonCalc_Action leaves the validation
 * of the two dates and the age text to DateWindow's checkDatesAndAge.
 */
#include "WinAge.h"

#include "pupil/DateField.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

WinAge::WinAge(QWidget *parent)
    : DateWindow(DateRules::LigneCalcul, parent)
{
    setObjectName(QStringLiteral("WinAge"));
    setWindowTitle(QStringLiteral("Vernalix : Calculer un âge"));
    setCloseAndMinimiseBoxesOnly();
    // The size is fixed at 299 × 173, so the window cannot be resized.
    setFixedSize(299, 173);

    // Created in the keyboard order: "Calculer", the two dates, "Fermer",
    // then the age field.
    BoutonCalc = new QPushButton(QStringLiteral("Calculer"), this);
    BoutonCalc->setObjectName(QStringLiteral("BoutonCalc"));
    setDefaultButton(BoutonCalc);
    // The date fields come right after BoutonCalc in the keyboard order, and they must exist
    // before the grid below adds EditDate and EditNaiss.
    createEditDate(this, true);
    createEditNaiss(this, true);
    BoutonFermer = new QPushButton(QStringLiteral("Fermer"), this);
    BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));

    StaticText1 = new QLabel(QStringLiteral("Date :"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText2 = new QLabel(QStringLiteral("Naissance :"), this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    EditAge = new QLineEdit(this);
    EditAge->setObjectName(QStringLiteral("EditAge"));
    // The field is read-only, so only BoutonCalc_Action writes the age.
    EditAge->setReadOnly(true);
    EditAge->setAlignment(Qt::AlignCenter);
    EditAge->setToolTip(QStringLiteral("Age calculé"));
    QFont ageFont = QApplication::font();
    ageFont.setPointSize(10);
    ageFont.setBold(true);
    EditAge->setFont(ageFont);
    QPalette pal = EditAge->palette();
    // The palette gives dark blue text on a white base, whatever colours the style would give.
    pal.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    pal.setColor(QPalette::Base, Qt::white);
    EditAge->setPalette(pal);

    auto *grid = new QGridLayout;
    grid->addWidget(StaticText1, 0, 0);
    grid->addWidget(EditDate, 0, 1);
    grid->addWidget(StaticText2, 1, 0);
    grid->addWidget(EditNaiss, 1, 1);
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BoutonCalc);
    buttons->addSpacing(20);
    buttons->addWidget(BoutonFermer);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(EditAge);
    layout->addLayout(buttons);

    connect(BoutonCalc, &QPushButton::clicked, this, &WinAge::BoutonCalc_Action);
    connect(BoutonFermer, &QPushButton::clicked, this, &WinAge::BoutonFermer_Action);

    // This is called only after every control exists and is laid out, the date fields included.
    openDateFields();
}

void WinAge::BoutonCalc_Action()
{
    // When checkDatesAndAge gives no value, the dates failed its checks, and the age shown before
    // stays unchanged.
    const std::optional<QString> age = checkDatesAndAge();
    if (!age)
        return;
    EditAge->setText(*age);
}

void WinAge::BoutonFermer_Action()
{
    close();
}
