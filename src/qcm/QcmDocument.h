#pragma once

#include "qcm/PassationOptions.h"

#include <QString>

struct QcmData;

// What the passation sheet and the results report share, up to their time
// and scores. Lines end with the platform's line end:
//  - the title and the comment, each followed by an empty line;
//  - with "Identité", the lines "Nom : ", "Prénom : ", "Naissance : ",
//    "Date : " and, with "Age" too, "Age : ";
//  - an empty line (on the sheet only with "Identité"), the instructions and
//    an empty line;
//  - each item: its question, one line per choice, an empty line; a choice
//    reads "- 2 rouge" on the sheet, "*2 rouge" ticked and "-2 rouge" not in
//    the report;
//  - "Résulats :  ".
// filled: the report, with the pupil's record after the labels and the ticks;
// otherwise the blank sheet.
namespace QcmDocument {

QString body(const QcmData &qcm, const PassationOptions &options, bool filled);

} // namespace QcmDocument
