#pragma once

#include "qcm/PassationOptions.h"

#include <QString>

struct QcmData;

// What the passation sheet and the results report share: they open alike
// and set out the items alike. Lines end with the platform's line end.
namespace QcmDocument {

// Title, comment, the identification lines with "Identité" ("Age : " only
// with "Age" too), then the instructions and an empty line. A blank sheet
// (filled false) leaves the identification fields empty and has an empty
// line before the instructions only with "Identité"; the report fills them
// from the pupil record and always has it.
void appendOpening(QString &out, const QcmData &qcm, const PassationOptions &options, bool filled);

// Each item: its question, one line per choice, an empty line. A choice line
// is "- 2 rouge" on the sheet; with ticks, "*2 rouge" when ticked and
// "-2 rouge" when not.
void appendItems(QString &out, const QcmData &qcm, bool withTicks);

} // namespace QcmDocument
