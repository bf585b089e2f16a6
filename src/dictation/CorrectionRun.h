#pragma once

#include "dictation/DictationData.h"

#include <QCoroTask>

// "Lancer": corrects the dictation held in data against the phonetic list
// and shows the styled report in the editor. Of the data it writes only
// TexteDictee and indexPH, and only before it waits on the report: the
// window that holds the data may be gone once the wait ends.
QCoro::Task<> runCorrection(DictationData &data);
