#pragma once

#include <QString>

struct ChronoCount;
struct QcmData;

// The steps of a passation that need no window, in the order the run takes
// them. The run itself checks first that the QCM isComplete.
namespace Passation {

// Start of a run: the pupil record and the time emptied, the scores and
// maxima of the QCM's notes put back to 0. The ticks are kept: each
// confirmed item overwrites its own.
void start(QcmData &qcm);

// Before item q is shown: its choice texts into EnonceChoix, and check1 to
// check6 cleared, so that an item window closed by its close box records an
// item with no tick rather than the previous item's ticks.
void prepareItem(QcmData &qcm, int q);
// "Item " and q + 1: the item window's heading.
QString itemHeading(int q);

// After item q was answered: check1 to checkN into the item's ticks.
void recordItem(QcmData &qcm, int q);

// The passation time from the stopwatch: hours, minutes and seconds on two
// digits joined by " : " ("00 : 03 : 07").
QString TempsPas(const ChronoCount &count);

// The scores: for each note, every digit 1 to 9 of an item's answer line
// names one counted choice (twice when written twice); MaxNote counts them
// all and Totaux those the pupil ticked. A digit above NbC (left by a QCM
// whose choices changed) names no choice of the item: it counts in MaxNote
// only.
void score(QcmData &qcm);

} // namespace Passation
