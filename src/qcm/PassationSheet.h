#pragma once

#include "qcm/PassationOptions.h"

#include <QString>

struct QcmData;

// The passation sheet of a loaded QCM: the QCM as it will be given, with
// empty identification fields (with "Identité") and empty result lines, to
// fill in by hand. Every line ends with the platform's line end.
QString passationSheet(const QcmData &qcm, const PassationOptions &options);

// "Passation " and the title: the editor's title for the sheet.
QString passationSheetTitle(const QcmData &qcm);
