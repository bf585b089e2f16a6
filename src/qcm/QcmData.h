#pragma once

#include "qcm/FixedList.h"

#include <QString>

// Bounds of the QCM lists: 701 question and choice texts, 601 answer lines,
// 601 ticks, and 7 entries for the note names, the choice texts of one item,
// the scores and the maxima (the last of these never used).
inline constexpr int kTextSlots = 701;
inline constexpr int kAnswerSlots = 601;
inline constexpr int kTickSlots = 601;
inline constexpr int kNoteSlots = 7;
inline constexpr int kMaxChoices = 6;
inline constexpr int kMaxNotes = 6;

// The current QCM, the passation state, the wizard state and the QCM pupil
// record: everything the QCM windows exchange, as one plain value. The QCM
// window holds one; the reader, the passation, the wizard and the dialogs
// they open work on it through the window or on copies of it.
//
// Items are laid out flat: item q (from 0) has its question at TextQCM entry
// q × (NbC + 1) and choice c at the entries after it, its answer line for
// note k at RepNote entry q × NbN + k, and its tick of choice c at RepBIT
// entry q × NbC + c. A later, smaller QCM leaves the entries past its end as
// an earlier one left them.
struct QcmData {
    // Passation state: the item window's "Abandonner" sets it.
    bool Bad = false;
    FixedList<QString, kTextSlots> TextQCM;
    FixedList<bool, kTickSlots> RepBIT;
    FixedList<QString, kNoteSlots> EnonceChoix; // choice texts of the item shown
    FixedList<QString, kNoteSlots> EnonceNote;  // note names
    QString titre;
    QString comment;
    QString consigne;
    FixedList<QString, kAnswerSlots> RepNote;
    qint32 NbQ = 0;
    qint32 NbC = 0;
    qint32 NbN = 0;
    // Ticks of choices 1 to 6 of the item just answered.
    bool check1 = false;
    bool check2 = false;
    bool check3 = false;
    bool check4 = false;
    bool check5 = false;
    bool check6 = false;
    FixedList<qint32, kNoteSlots> Totaux;
    QString TempsPas;
    // The pupil record.
    QString Age;
    QString DatePass;
    QString Nom;
    QString Prenom;
    FixedList<qint32, kNoteSlots> MaxNote;
    // Wizard state: edit the current QCM (true) or create one, and its cursors
    // into TextQCM and RepNote.
    bool EditionScript = false;
    qint32 IndexEdition = 0;
    qint32 IndexEditNotes = 0;
    QString DateNaiss;
    // A script load sets it as it starts storing values and clears it once
    // the whole script passed: a refused script leaves a QCM that mixes two
    // scripts, which is neither run nor edited until a script is accepted
    // or the wizard makes a whole QCM again.
    bool halfLoaded = false;

    // check1 to check6 by choice, counted from 0; other choices read false
    // and write nothing.
    bool check(int choice) const;
    void setCheck(int choice, bool ticked);
    void clearChecks();

    // Entries of item q's question, choice c, answer line for note k and
    // tick of choice c, with this QCM's strides (64 bits: the counts may be
    // anything a file held).
    qint64 questionIndex(qint64 q) const { return q * (qint64(NbC) + 1); }
    qint64 choiceIndex(qint64 q, qint64 c) const { return questionIndex(q) + c + 1; }
    qint64 answerIndex(qint64 q, qint64 k) const { return q * NbN + k; }
    qint64 tickIndex(qint64 q, qint64 c) const { return q * NbC + c; }

    friend bool operator==(const QcmData &, const QcmData &) = default;
};

// Whether NbQ items of nbC choices and nbN notes fit the lists:
// NbQ × (NbC + 1) ≤ 701 and NbQ × NbN ≤ 601 (the ticks then fit too).
bool fitsCapacity(qint64 nbQ, qint64 nbC, qint64 nbN);

// The largest number of items that fits with these counts of choices and
// notes (1 to 6 each): 100 with six of each, 350 with one of each.
int maxItems(int nbC, int nbN);

// Whether a passation can run on this QCM, or the wizard edit it: not left
// half-loaded, no negative item count, 1 to 6 choices, 1 to 6 notes, and
// every item inside the lists.
bool isComplete(const QcmData &qcm);
