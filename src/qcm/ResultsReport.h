#pragma once

#include "qcm/PassationOptions.h"

#include <QString>

struct QcmData;

// The results report of a completed, scored passation: the QCM with the
// pupil's ticks ("*2 rouge" ticked, "-2 rouge" not), the time with "Chrono",
// then one line per note, "name = score/maximum". Every line ends with the
// platform's line end.
namespace ResultsReport {

// With "Identité", a birth date left at the passation date was never typed:
// it is emptied in the record itself, so that the report and the export
// both show it empty. Run before text().
void forgetUntypedBirthDate(QcmData &qcm, const PassationOptions &options);

QString text(const QcmData &qcm, const PassationOptions &options);

// "Passation ", the title, a blank, the first name's initial and the
// surname: "Passation Couleurs MDurand".
QString title(const QcmData &qcm);

} // namespace ResultsReport
