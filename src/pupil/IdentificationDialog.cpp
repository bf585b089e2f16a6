/*
 * Builds the identity part that the identification dialogs share: four fields, their right-aligned
 * labels and the four grid rows that hold them. A dialog calls createIdentityFields first, because
 * creation order sets the keyboard order, then createIdentityLabels, then addIdentityRows, which
 * places every pointer the first two calls set.
 */
#include "IdentificationDialog.h"

#include "pupil/DateField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

QLabel *IdentificationDialog::formLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

void IdentificationDialog::createIdentityFields(QWidget *parent)
{
    EditPrenom = new QLineEdit(parent);
    EditPrenom->setObjectName(QStringLiteral("EditPrenom"));
    EditNom = new QLineEdit(parent);
    EditNom->setObjectName(QStringLiteral("EditNom"));
    createEditDate(parent, false);
    createEditNaiss(parent, false);
}

void IdentificationDialog::createIdentityLabels(QWidget *parent)
{
    StaticPrenom = formLabel("StaticPrenom", QStringLiteral("Prénom :"), parent);
    StaticNom = formLabel("StaticNom", QStringLiteral("Nom :"), parent);
    StaticDate = formLabel("StaticDate", QStringLiteral("Date :"), parent);
    StaticNaissance = formLabel("StaticNaissance", QStringLiteral("Naissance :"), parent);
}

void IdentificationDialog::addIdentityRows(QGridLayout *grid)
{
    grid->addWidget(StaticPrenom, 0, 0);
    grid->addWidget(EditPrenom, 0, 1);
    grid->addWidget(StaticNom, 1, 0);
    grid->addWidget(EditNom, 1, 1);
    grid->addWidget(StaticDate, 2, 0);
    grid->addWidget(EditDate, 2, 1);
    grid->addWidget(StaticNaissance, 3, 0);
    grid->addWidget(EditNaiss, 3, 1);
    // Only the field column stretches, so any extra width goes to the fields and the labels keep
    // their size.
    grid->setColumnStretch(1, 1);
}
