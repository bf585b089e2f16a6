#pragma once

#include "qcm/QcmData.h"
#include "qcm/WizardFirstStep.h"

#include <QString>

#include <array>
#include <optional>

// One item as the item window shows it: the question, the choices and the
// answer line of each note, field by field.
struct ItemEntries {
    QString question;
    std::array<QString, kMaxChoices> choices{};
    std::array<QString, kMaxNotes> answers{};
};

// One run of the wizard's item loop. It works on a copy of the current QCM
// that holds the first step's values, the items and the loop's cursors; the
// current QCM itself changes only when the run produces a script, in one
// step (commitTo). Abandoning the run leaves it exactly as it was.
class WizardRun
{
public:
    // Starts a run on a copy of current with the first step's values. In
    // edit mode the copy keeps the current items, converted to the new
    // numbers of choices and notes; the caller has checked that they fit
    // (WizardFirstStep::checkEdit).
    WizardRun(const QcmData &current, const WizardFirstStep::Result &step, bool editing);

    const QcmData &qcm() const { return m_qcm; }
    bool editing() const { return m_editing; }
    const QString &nbCText() const { return m_nbCText; }

    // Set by the item window's "Quitter": the loop ends.
    bool ListStop = false;

    // The item at the cursors, from 0.
    qint32 currentItem() const;
    // The items the QCM holds: the most stored during the run, and in edit
    // mode at least those it held when the run began.
    qint32 itemCount() const;
    // The item at the cursors as stored, when the QCM holds it; none for a
    // new item (its fields start empty).
    std::optional<ItemEntries> storedItem() const;

    enum class Outcome {
        Stored,   // the item is stored and the cursors moved on (or back)
        WentBack, // "Précédent" on a new, empty item: nothing stored
        Refused,  // the message tells why; nothing stored, cursors unmoved
    };
    struct Validation {
        Outcome outcome = Outcome::Stored;
        QString message;
    };
    // "Valider", "Suivant" (isBack false) and "Précédent" (isBack true) on
    // the entries of the item at the cursors. Refuses an item that would not
    // fit the lists, then puts "0" into the empty answer lines of the notes
    // in use (the window shows them), refuses the first answer line that
    // names a choice above NbC, then any value that begins with "//". Every
    // value is stored as one line; an empty question or choice as "N/A".
    Validation validate(ItemEntries &entries, bool isBack);

    // Once "Quitter" ended the loop: the first answer line of the items to
    // be written that names a choice above NbC, as a message naming its note
    // and its item; the run then goes on at that item. Empty when none.
    QString recheckAnswers();

    // The QCM this run produced, its cursors at 0.
    QcmData finished() const;
    // Makes the produced QCM the current one: its texts, counts, note names,
    // items and answer lines, whole again after a refused load; the
    // passation state and the pupil record stay.
    void commitTo(QcmData &current) const;

private:
    void moveBy(qint32 items);

    QcmData m_qcm;
    bool m_editing = false;
    QString m_nbCText;
    qint32 m_loadedItems = 0;
    qint32 m_storedItems = 0;
};
