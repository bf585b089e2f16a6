/*
 * Carries one run of the wizard's item loop on a private copy of the current QCM. The constructor
 * puts the first step's values into the copy and, in edit mode, converts its items to the new
 * counts. For each item, the item window reads storedItem and calls validate, which stores and
 * moves two cursors together: IndexEdition steps NbC + 1 text entries per item, and IndexEditNotes
 * steps NbN answer entries. After the loop, recheckAnswers may send the run back to an item;
 * finished or commitTo then hand the result on.
 */
#include "WizardRun.h"

#include "app/ShownLine.h"
#include "qcm/AnswerLine.h"
#include "qcm/ItemLayout.h"
#include "qcm/WizardValues.h"

#include <algorithm>

using WizardValues::oneLine;

namespace {

// Empty values become "N/A", so an empty question or choice never leaves an empty line in the
// script.
QString orNotApplicable(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("N/A") : value;
}

// A note's name as a message shows it: a script may have brought in a name
// of any length.
QString noteValue(const QString &noteName)
{
    return QStringLiteral("La valeur pour la note ") + shownLine(noteName);
}

QString badAnswer(const QString &noteName)
{
    return noteValue(noteName) + QStringLiteral(" n'est pas valide...");
}

} // namespace

WizardRun::WizardRun(const QcmData &current, const WizardFirstStep::Result &step, bool editing)
    : m_qcm(current)
    , m_editing(editing)
    , m_nbCText(step.nbCText)
{
    m_qcm.titre = step.titre;
    m_qcm.comment = step.comment;
    m_qcm.consigne = step.consigne;
    const qint32 notes = qint32(step.notes.size());
    if (editing) {
        // The field that opened showing note k carries note k's lines,
        // whatever it is called now; a field that opened empty is a new note.
        QList<int> sources;
        // Fields 0 and 3 with a current QCM of two notes give sources 0 and -1: the first note
        // keeps note 1's lines and the N4 field starts as a new note.
        for (const int field : step.noteFields)
            sources << (field < current.NbN ? field : -1);
        // A negative item count counts as no item.
        m_loadedItems = std::max(current.NbQ, 0);
        convertItems(m_qcm, m_loadedItems, step.NbC, sources);
    } else {
        m_qcm.NbC = step.NbC;
        m_qcm.NbN = notes;
    }
    // In creation mode m_loadedItems is still 0, so the copy starts empty.
    m_qcm.NbQ = m_loadedItems;
    // Names are packed from slot 0; slots past the new count are emptied.
    for (int k = 0; k < kMaxNotes; ++k)
        m_qcm.EnonceNote.set(k, k < notes ? step.notes[k] : QString());
    m_qcm.IndexEdition = 0;
    m_qcm.IndexEditNotes = 0;
}

qint32 WizardRun::currentItem() const
{
    // With NbC 4 an item takes 5 text entries, so IndexEdition 10 is item 2.
    return m_qcm.IndexEdition / (m_qcm.NbC + 1);
}

qint32 WizardRun::itemCount() const
{
    return std::max(m_loadedItems, m_storedItems);
}

std::optional<ItemEntries> WizardRun::storedItem() const
{
    const qint32 q = currentItem();
    // An item past every stored one is new: the window starts with empty fields.
    if (q >= itemCount())
        return std::nullopt;
    ItemEntries item;
    item.question = m_qcm.TextQCM.at(m_qcm.questionIndex(q));
    // The bound on kMaxChoices keeps the fixed arrays in range even if NbC is larger.
    for (int c = 0; c < m_qcm.NbC && c < kMaxChoices; ++c)
        item.choices[std::size_t(c)] = m_qcm.TextQCM.at(m_qcm.choiceIndex(q, c));
    for (int k = 0; k < m_qcm.NbN && k < kMaxNotes; ++k)
        item.answers[std::size_t(k)] = m_qcm.RepNote.at(m_qcm.answerIndex(q, k));
    return item;
}

void WizardRun::moveBy(qint32 items)
{
    // Both cursors move together, so they always point at the same item.
    m_qcm.IndexEdition += items * (m_qcm.NbC + 1);
    m_qcm.IndexEditNotes += items * m_qcm.NbN;
}

WizardRun::Validation WizardRun::validate(ItemEntries &entries, bool isBack)
{
    const qint32 q = currentItem();
    const int nbC = m_qcm.NbC;
    const int nbN = m_qcm.NbN;

    // Stepping back from a new item left empty adds no item.
    if (isBack && q > 0 && q >= itemCount()) {
        // Question, choices and answers of the notes in use must all be blank; one filled field
        // stores the item as usual.
        bool empty = oneLine(entries.question).isEmpty();
        for (int c = 0; c < nbC; ++c)
            empty = empty && oneLine(entries.choices[std::size_t(c)]).isEmpty();
        for (int k = 0; k < nbN; ++k)
            empty = empty && oneLine(entries.answers[std::size_t(k)]).isEmpty();
        if (empty) {
            moveBy(-1);
            return {Outcome::WentBack, {}};
        }
    }

    // q counts from 0, so q equal to maxItems is already one item too many.
    const int most = maxItems(nbC, nbN);
    if (q >= most)
        return {Outcome::Refused, QStringLiteral("Ce QCM est complet : %1 items au plus.").arg(most)};

    std::array<QString, kMaxNotes> answers;
    for (int k = 0; k < nbN; ++k) {
        QString &field = entries.answers[std::size_t(k)];
        // The "0" is written into the caller's entries, so the window shows it even if a later
        // check refuses the item.
        if (oneLine(field).isEmpty())
            field = QStringLiteral("0");
        answers[std::size_t(k)] = oneLine(field);
    }
    // All answer lines are filled before any is tested; the first bad note in note order is the
    // one reported.
    for (int k = 0; k < nbN; ++k) {
        if (!TestEntreesMultiples(answers[std::size_t(k)], nbC))
            return {Outcome::Refused, badAnswer(m_qcm.EnonceNote.at(k))};
    }

    // "N/A" is applied before the comment test, so an empty field can never be refused.
    const QString question = orNotApplicable(oneLine(entries.question));
    std::array<QString, kMaxChoices> choices;
    for (int c = 0; c < nbC; ++c)
        choices[std::size_t(c)] = orNotApplicable(oneLine(entries.choices[std::size_t(c)]));

    if (WizardValues::readsAsComment(question))
        return {Outcome::Refused, WizardValues::commentRefusal(QStringLiteral("La question"))};
    for (int c = 0; c < nbC; ++c) {
        if (WizardValues::readsAsComment(choices[std::size_t(c)]))
            return {Outcome::Refused, WizardValues::commentRefusal(QStringLiteral("Le choix %1").arg(c + 1))};
    }
    for (int k = 0; k < nbN; ++k) {
        if (WizardValues::readsAsComment(answers[std::size_t(k)])) {
            return {Outcome::Refused, WizardValues::commentRefusal(noteValue(m_qcm.EnonceNote.at(k)))};
        }
    }

    // Storing begins only after every check has passed, so a refusal leaves the lists and cursors
    // as they were.
    m_qcm.TextQCM.set(m_qcm.questionIndex(q), question);
    for (int c = 0; c < nbC; ++c)
        m_qcm.TextQCM.set(m_qcm.choiceIndex(q, c), choices[std::size_t(c)]);
    for (int k = 0; k < nbN; ++k)
        m_qcm.RepNote.set(m_qcm.answerIndex(q, k), answers[std::size_t(k)]);
    // Storing an earlier item again does not shrink the count.
    m_storedItems = std::max(m_storedItems, q + 1);
    // "Précédent" is never offered on the first item; should it come, the
    // cursors stay on it rather than go below the lists.
    moveBy(isBack ? (q > 0 ? -1 : 0) : 1);
    return {Outcome::Stored, {}};
}

QString WizardRun::recheckAnswers()
{
    const qint32 count = itemCount();
    // Every item up to itemCount is checked, in edit mode including loaded items that were never
    // shown during the run.
    for (qint32 q = 0; q < count; ++q) {
        for (int k = 0; k < m_qcm.NbN; ++k) {
            if (TestEntreesMultiples(m_qcm.RepNote.at(m_qcm.answerIndex(q, k)), m_qcm.NbC))
                continue;
            // The cursors move to the failing item's question and to its first answer line, and
            // ListStop is cleared so that the loop reopens the window there.
            m_qcm.IndexEdition = qint32(m_qcm.questionIndex(q));
            m_qcm.IndexEditNotes = qint32(m_qcm.answerIndex(q, 0));
            ListStop = false;
            return noteValue(m_qcm.EnonceNote.at(k))
                 + QStringLiteral(" de l'item %1 n'est pas valide...").arg(q + 1);
        }
    }
    return {};
}

QcmData WizardRun::finished() const
{
    // A copy: the run's own cursors and stored count are left untouched.
    QcmData qcm = m_qcm;
    qcm.NbQ = itemCount();
    qcm.IndexEdition = 0;
    qcm.IndexEditNotes = 0;
    return qcm;
}

// Only the fields named here are copied, so anything else in current is kept.
void WizardRun::commitTo(QcmData &current) const
{
    current.titre = m_qcm.titre;
    current.comment = m_qcm.comment;
    current.consigne = m_qcm.consigne;
    current.NbQ = itemCount();
    current.NbC = m_qcm.NbC;
    current.NbN = m_qcm.NbN;
    current.EnonceNote = m_qcm.EnonceNote;
    current.TextQCM = m_qcm.TextQCM;
    current.RepNote = m_qcm.RepNote;
    current.IndexEdition = 0;
    current.IndexEditNotes = 0;
    current.halfLoaded = false;
}
