#pragma once

#include "qcm/QcmData.h"
#include "qcm/WizardFirstStep.h"
#include "qcm/WizardRun.h"

#include <QString>
#include <QStringList>

struct ScriptFixture;

// A QCM as an author types it into the wizard: the first step's fields and
// the item windows' fields.
struct WizardFixture {
    WizardFirstStep::Entries first;
    QList<ItemEntries> items;

    // The first step with this number of choices and these note names in
    // fields N1 onward, titled "Couleurs".
    static WizardFirstStep::Entries firstStep(const QString &nbC, const QStringList &notes);
    static ItemEntries item(const QString &question, const QStringList &choices, const QStringList &answers);
    // The script fixture's QCM, typed.
    static WizardFixture typing(const ScriptFixture &script);

    // A creation run with every item validated in turn (each must be
    // stored), ready to be finished.
    WizardRun create(const QcmData &current = QcmData()) const;
};

// The QCM a script fixture loads.
QcmData loadedQcm(const ScriptFixture &script);
