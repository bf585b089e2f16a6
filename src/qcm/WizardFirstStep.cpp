/*
 * Checks the ten fields of the wizard's first step in a fixed order and stops at the first
 * refusal, returning one-line values and the packed note names. checkEdit then applies, only in
 * edit mode, the current QCM's completeness and item-capacity test to an accepted result.
 */
#include "WizardFirstStep.h"

#include "qcm/QcmNumbers.h"
#include "qcm/WizardValues.h"

namespace WizardFirstStep {

namespace {

// Only an empty value falls back; blanks alone are kept.
QString orDefault(const QString &value, const QString &fallback)
{
    return value.isEmpty() ? fallback : value;
}

} // namespace

Result check(const Entries &typed)
{
    using WizardValues::oneLine;
    Result r;
    // The cleaned text is kept as typed, so the script can show it even though only its whole part
    // counts.
    r.nbCText = oneLine(typed.nbC);
    // The number checked is the one stored, and the one the script reader
    // reads back: a fraction never decides (0.99999999999999999 would round
    // to 1 while its whole part is 0).
    const qint32 choices = QcmNumbers::leadingInteger(r.nbCText);
    if (choices < 1 || choices > kMaxChoices) {
        r.refusal = kBadChoices;
        return r;
    }
    r.NbC = choices;

    // Note names are packed in field order: N2 and N5 filled, the others empty, gives notes of two
    // names with noteFields 1 and 4.
    for (int field = 0; field < kMaxNotes; ++field) {
        const QString name = oneLine(typed.notes[std::size_t(field)]);
        if (name.isEmpty())
            continue;
        r.notes << name;
        r.noteFields << field;
    }
    if (r.notes.isEmpty()) {
        r.refusal = kNoNote;
        return r;
    }

    // The defaults come after oneLine, so a value made only of line ends also becomes "Sans Titre"
    // or "N/A".
    r.titre = orDefault(oneLine(typed.titre), QStringLiteral("Sans Titre"));
    r.comment = orDefault(oneLine(typed.comment), QStringLiteral("N/A"));
    r.consigne = orDefault(oneLine(typed.consigne), QStringLiteral("N/A"));
    // The references point into r, which outlives this loop.
    const struct {
        const QString &value;
        QString field;
    } values[] = {
        {r.titre, QStringLiteral("Le titre")},
        {r.comment, QStringLiteral("Le commentaire")},
        {r.consigne, QStringLiteral("La consigne")},
    };
    for (const auto &v : values) {
        if (WizardValues::readsAsComment(v.value)) {
            r.refusal = WizardValues::commentRefusal(v.field);
            return r;
        }
    }
    // The message names the field the note came from: the second packed name, taken from N5, is
    // reported as "N5".
    for (qsizetype n = 0; n < r.notes.size(); ++n) {
        if (WizardValues::readsAsComment(r.notes[n])) {
            r.refusal = WizardValues::commentRefusal(
                QStringLiteral("Le nom de la note N%1").arg(r.noteFields[n] + 1));
            return r;
        }
    }
    return r;
}

QString checkEdit(const QcmData &current, const Result &step)
{
    // Completeness is tested before capacity, so an incomplete QCM never reaches fitsCapacity.
    if (!isComplete(current))
        return kIncomplete;
    const qint32 notes = qint32(step.notes.size());
    if (fitsCapacity(current.NbQ, step.NbC, notes))
        return {};
    return QStringLiteral("Ce QCM a %1 items, mais avec ces nombres de choix et de notes "
                          "il ne peut en garder que %2 au plus.")
        .arg(current.NbQ)
        .arg(maxItems(step.NbC, notes));
}

} // namespace WizardFirstStep
