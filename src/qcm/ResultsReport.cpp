/*
 * Builds the filled results report from the shared body plus the time and per-note score lines,
 * and can first clear a birth date equal to the passation date.
 */
#include "ResultsReport.h"

#include "app/TextFiles.h"
#include "qcm/QcmData.h"
#include "qcm/QcmDocument.h"

namespace ResultsReport {

void forgetUntypedBirthDate(QcmData &qcm, const PassationOptions &options)
{
    if (options.identite && qcm.DateNaiss == qcm.DatePass)
        qcm.DateNaiss.clear();
}

QString text(const QcmData &qcm, const PassationOptions &options)
{
    const QString eol = TextFiles::endOfLine();
    QString out = QcmDocument::body(qcm, options, true);
    if (options.chrono)
        out += QStringLiteral("Temps :  ") + qcm.TempsPas + eol;
    for (int k = 0; k < qcm.NbN; ++k) {
        // A score of 7 out of a maximum of 10 prints "= 7/10" after the note name.
        out += qcm.EnonceNote.at(k) + QStringLiteral(" = ") + QString::number(qcm.Totaux.at(k))
             + QLatin1Char('/') + QString::number(qcm.MaxNote.at(k)) + eol;
    }
    return out;
}

QString title(const QcmData &qcm)
{
    // An empty first name gives an empty initial, so the surname follows the blank directly.
    return QStringLiteral("Passation ") + qcm.titre + QLatin1Char(' ') + qcm.Prenom.left(1) + qcm.Nom;
}

} // namespace ResultsReport
