#pragma once

#include "qcm/PassationOptions.h"

#include <QChar>
#include <QString>

struct QcmData;

// The QCM results export file: "Vernalix", the title and comment, the
// pupil's identification line (with "Identité"), then the rows Notes, Scores
// and Max, each opening with an empty cell; with "Chrono" the Notes row ends
// with "Temps " and the Scores row with the time. Values go in as they are,
// unquoted.
namespace ResultsExport {

// The title as the export writes it: "Sans titre" when the QCM's title holds
// "/", "," or ".". Only the export's title line and default name use it; the
// QCM keeps its title.
QString title(const QString &titre);

// The name the save dialog offers: title, first name and surname, without
// the "/" and "\" that would lead the dialog into another folder.
QString defaultName(const QcmData &qcm);

// Tab for a file of the type "text" (.txt), comma otherwise.
QChar separator(const QString &path);

QString text(const QcmData &qcm, const PassationOptions &options, QChar separator);

} // namespace ResultsExport
