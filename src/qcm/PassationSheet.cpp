/*
 * Builds the blank passation sheet: the shared QCM body left unfilled, an empty time line with
 * "Chrono", then one empty result line per note.
 */
#include "PassationSheet.h"

#include "app/TextFiles.h"
#include "qcm/QcmData.h"
#include "qcm/QcmDocument.h"

QString passationSheet(const QcmData &qcm, const PassationOptions &options)
{
    const QString eol = TextFiles::endOfLine();
    // false gives empty identity values and the neutral "- 1" choice marks.
    QString out = QcmDocument::body(qcm, options, false);
    if (options.chrono)
        out += QStringLiteral("Temps : ") + eol;
    for (int k = 0; k < qcm.NbN; ++k)
        out += qcm.EnonceNote.at(k) + QStringLiteral(" = ") + eol;
    return out;
}

QString passationSheetTitle(const QcmData &qcm)
{
    return QStringLiteral("Passation ") + qcm.titre;
}
