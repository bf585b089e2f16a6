#pragma once

#include <QString>

struct QcmData;

// The whole text of a QCM script file for qcm's NbQ items, in the layout the
// script reader reads, every line (the last included) ended by the
// platform's line end. The number of choices stands as nbCText gives it (as
// the author typed it, "2.5" or "3 choix" included); everything else comes
// from qcm as it is held.
QString scriptText(const QcmData &qcm, const QString &nbCText);
