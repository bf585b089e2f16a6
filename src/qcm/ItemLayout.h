#pragma once

#include <QList>

struct QcmData;

// Re-lays the first nbQ items of qcm for new numbers of choices and notes,
// so that each item keeps its question, its choices and its answer lines:
// choices up to the new number are kept, those past it dropped, new ones
// read "N/A"; new note n takes the answer lines of the old note
// noteSources[n], or "0" on every item when that is -1 (a note added). The
// new NbC is newNbC and the new NbN the number of sources. Entries past the
// converted items are left as they were.
void convertItems(QcmData &qcm, qint32 nbQ, qint32 newNbC, const QList<int> &noteSources);
