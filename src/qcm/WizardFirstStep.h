#pragma once

#include "qcm/QcmData.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The first step of the QCM wizard: the global values of a QCM as typed in
// the wizard's ten fields, checked and turned into what the script and the
// current QCM take.
namespace WizardFirstStep {

inline const QString kBadChoices = QStringLiteral("Vous devez entrer un nombre de choix compris entre 1 et 6");
inline const QString kNoNote = QStringLiteral("Ce QCM doit au moins calculer une note (N1 à N6) ");
inline const QString kIncomplete =
    QStringLiteral("Le QCM actif n'est pas complet : chargez un script valide avant de l'éditer.");

struct Entries {
    QString titre;
    QString comment;
    QString consigne;
    QString nbC;                            // the number of choices, as typed
    std::array<QString, kMaxNotes> notes{}; // fields N1 to N6
};

struct Result {
    QString refusal; // the message; empty when the entries are accepted
    // Each value as one line, "Sans Titre" and "N/A" in place of an empty
    // title, comment or instructions.
    QString titre;
    QString comment;
    QString consigne;
    QString nbCText; // the number of choices as the script shows it
    qint32 NbC = 0;
    // The note names packed in field order, empty fields skipped, and the
    // field (0 for N1) each came from.
    QStringList notes;
    QList<int> noteFields;

    bool accepted() const { return refusal.isEmpty(); }
};

// The number of choices is checked first, on the whole number its text
// begins with, read as the script reader reads it ("2.5" and "2.9" give 2
// choices, "6.5" gives 6, "0.9" is refused); then at least one note name;
// then no value may begin with "//". The first failure is the refusal.
Result check(const Entries &typed);

// In edit mode the items of the current QCM are kept with the new counts;
// refuses (with the message) a current QCM whose counts are out of range, or
// new counts with which its items no longer fit. Empty when they fit.
QString checkEdit(const QcmData &current, const Result &step);

} // namespace WizardFirstStep
