/*
 * Turns script fixtures into the fields an author types into the QCM wizard, and runs the wizard
 * over those fields. firstStep and item fill the fixed-size field arrays and drop anything past
 * kMaxNotes or kMaxChoices. typing mirrors a ScriptFixture with them. create checks the first
 * step, validates each item in order within a WizardRun, and then sets ListStop. loadedQcm instead
 * reads the fixture's bytes through ScriptReader.
 */
#include "WizardFixture.h"

#include "ScriptFixture.h"

#include "qcm/ScriptReader.h"

#include <gtest/gtest.h>

WizardFirstStep::Entries WizardFixture::firstStep(const QString &nbC, const QStringList &notes)
{
    WizardFirstStep::Entries e;
    e.titre = QStringLiteral("Couleurs");
    e.nbC = nbC;
    for (qsizetype k = 0; k < notes.size() && k < kMaxNotes; ++k)
        e.notes[std::size_t(k)] = notes[k];
    return e;
}

ItemEntries WizardFixture::item(const QString &question, const QStringList &choices, const QStringList &answers)
{
    ItemEntries e;
    e.question = question;
    for (qsizetype c = 0; c < choices.size() && c < kMaxChoices; ++c)
        e.choices[std::size_t(c)] = choices[c];
    for (qsizetype k = 0; k < answers.size() && k < kMaxNotes; ++k)
        e.answers[std::size_t(k)] = answers[k];
    return e;
}

WizardFixture WizardFixture::typing(const ScriptFixture &script)
{
    WizardFixture f;
    // With no items the typed choice count is 1, where ScriptFixture would write 0.
    const qsizetype choices = script.items.isEmpty() ? 1 : script.items.first().choices.size();
    f.first = firstStep(script.nbC.isEmpty() ? QString::number(choices) : script.nbC, script.notes);
    f.first.titre = script.titre;
    f.first.comment = script.comment;
    f.first.consigne = script.consigne;
    for (const ScriptItem &i : script.items)
        f.items << item(i.question, i.choices, i.answers);
    return f;
}

WizardRun WizardFixture::create(const QcmData &current) const
{
    const WizardFirstStep::Result step = WizardFirstStep::check(first);
    // A refusal is recorded with its text, but the run is still built and every item is still
    // validated.
    EXPECT_TRUE(step.accepted()) << step.refusal.toStdString();
    WizardRun run(current, step, false);
    for (ItemEntries entries : items) {
        const WizardRun::Validation v = run.validate(entries, false);
        EXPECT_EQ(v.outcome, WizardRun::Outcome::Stored) << v.message.toStdString();
    }
    // Set only after every item has been validated, so the run is returned ready to be finished.
    run.ListStop = true;
    return run;
}

QcmData loadedQcm(const ScriptFixture &script)
{
    QcmData qcm;
    const ScriptReader::Outcome outcome = ScriptReader::readBytes(script.bytes(), qcm);
    EXPECT_TRUE(outcome.accepted()) << outcome.message().toStdString();
    return qcm;
}
