#include "WinIdent.h"

#include "app/ClickGuard.h"
#include "pupil/DateField.h"
#include "qcm/QcmData.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Hidden identity controls keep their room, so the dialog looks the same
// with or without them (the dialog's layout keeps fixed positions).
void hiddenAtFirst(QWidget *w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    w->setVisible(false);
}

} // namespace

WinIdent::WinIdent(QWidget *parent)
    : IdentificationDialog(DateRules::LignePassation, parent)
{
    setObjectName(QStringLiteral("WinIdent"));
    setWindowTitle(QStringLiteral("Vernalix : Titre du QCM"));
    // Shown by the passation once it has set the dialog up; no control bold.
    setUpIdentificationDialog();
    setFixedFrame(405, 377);

    // Focusable controls created in the keyboard order: first name,
    // surname, passation date, birth date, OK, then the instructions.
    createIdentityFields(this);
    BoutonFermer = new QPushButton(QStringLiteral("OK"), this);
    BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
    EditConsigne = new QTextEdit(this);
    EditConsigne->setObjectName(QStringLiteral("EditConsigne"));
    EditConsigne->setReadOnly(true);
    EditConsigne->setAcceptRichText(false);
    EditConsigne->setTabChangesFocus(true);
    EditConsigne->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditConsigne->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    EditConsigne->setPlainText(QStringLiteral("Consigne"));

    StaticTitre = new ElidedLabel(QStringLiteral("Commentaire du QCM"), this);
    StaticTitre->setObjectName(QStringLiteral("StaticTitre"));
    StaticTitre->setAlignment(Qt::AlignCenter);
    createIdentityLabels(this);

    for (QWidget *w : {static_cast<QWidget *>(StaticPrenom), static_cast<QWidget *>(EditPrenom),
                       static_cast<QWidget *>(StaticNom), static_cast<QWidget *>(EditNom),
                       static_cast<QWidget *>(StaticDate), static_cast<QWidget *>(EditDate),
                       static_cast<QWidget *>(StaticNaissance), static_cast<QWidget *>(EditNaiss)})
        hiddenAtFirst(w);

    auto *grid = new QGridLayout;
    addIdentityRows(grid);
    grid->setColumnMinimumWidth(0, 90);
    grid->setContentsMargins(40, 0, 60, 0);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BoutonFermer);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(StaticTitre);
    layout->addWidget(EditConsigne, 1);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Shown over the QCM window, where the items then follow it.
    ignoreClicksRightAfterShow(this);
    connect(BoutonFermer, &QPushButton::clicked, this, &WinIdent::BoutonFermer_Action);

    openDateFields();
}

void WinIdent::Event_Open()
{
    if (Passation)
        Passation->DatePass = DateRules::dateText(DateDepart);
    // With the Age option the birth date is validated, so its field must be
    // usable. It is enabled from its creation anyway: without the option it
    // stays editable and its text is stored unvalidated.
    if (ageAsked())
        EditNaiss->setEnabled(true);
}

void WinIdent::showIdentity()
{
    for (QWidget *w : {static_cast<QWidget *>(StaticNom), static_cast<QWidget *>(StaticPrenom),
                       static_cast<QWidget *>(StaticNaissance), static_cast<QWidget *>(StaticDate),
                       static_cast<QWidget *>(EditNom), static_cast<QWidget *>(EditPrenom),
                       static_cast<QWidget *>(EditNaiss), static_cast<QWidget *>(EditDate)})
        w->setVisible(true);
}

bool WinIdent::ageAsked() const
{
    return AgeOption && AgeOption->isChecked();
}

void WinIdent::BoutonFermer_Action()
{
    // Without a record (no passation handed one) there is nothing to fill.
    if (!Passation) {
        close();
        return;
    }
    QcmData &record = *Passation;
    if (ageAsked()) {
        const std::optional<QString> age = checkDatesAndAge();
        if (!age)
            return;
        record.Nom = EditNom->text();
        record.Prenom = EditPrenom->text();
        record.DatePass = EditDate->dateText();
        record.DateNaiss = EditNaiss->dateText();
        record.Age = *age;
    } else {
        if (!IsValide(EditDate->dateText(), false))
            return;
        record.Nom = EditNom->text();
        record.Prenom = EditPrenom->text();
        record.DateNaiss = EditNaiss->dateText();
        record.DatePass = EditDate->dateText();
    }
    close();
}
