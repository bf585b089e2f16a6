/*
 * Builds the text that the sheet and the report share: an opening with title, comment, optional
 * identity lines and instructions, every item with its choices, then the results label; filled
 * decides between the pupil's values and ticks and empty labels with neutral marks.
 */
#include "QcmDocument.h"

#include "app/TextFiles.h"
#include "qcm/QcmData.h"

namespace QcmDocument {

namespace {

void appendOpening(QString &out, const QcmData &qcm, const PassationOptions &options, bool filled)
{
    const QString eol = TextFiles::endOfLine();
    // The labels are written either way; only the values after them depend on filled, so the sheet
    // shows "Nom : " with nothing after it.
    const auto field = [filled](const QString &value) { return filled ? value : QString(); };
    out += qcm.titre + eol + eol + qcm.comment + eol + eol;
    if (options.identite) {
        out += QStringLiteral("Nom : ") + field(qcm.Nom) + eol;
        out += QStringLiteral("Prénom : ") + field(qcm.Prenom) + eol;
        out += QStringLiteral("Naissance : ") + field(qcm.DateNaiss) + eol;
        out += QStringLiteral("Date : ") + field(qcm.DatePass) + eol;
        if (options.age)
            out += QStringLiteral("Age : ") + field(qcm.Age) + eol;
    }
    if (filled || options.identite)
        out += eol;
    out += qcm.consigne + eol + eol;
}

void appendItems(QString &out, const QcmData &qcm, bool withTicks)
{
    const QString eol = TextFiles::endOfLine();
    for (qint64 q = 0; q < qcm.NbQ; ++q) {
        out += qcm.TextQCM.at(qcm.questionIndex(q)) + eol;
        for (int c = 0; c < qcm.NbC; ++c) {
            // With NbC = 3, item 1's choice c = 1 takes its text from TextQCM entry 1 × 4 + 1 + 1
            // = 6 and its tick from RepBIT entry 1 × 3 + 1 = 4, and reads "*2 …" when ticked.
            const QString mark = !withTicks                          ? QStringLiteral("- ")
                               : qcm.RepBIT.at(qcm.tickIndex(q, c)) ? QStringLiteral("*")
                                                                    : QStringLiteral("-");
            out += mark + QString::number(c + 1) + QLatin1Char(' ')
                 + qcm.TextQCM.at(qcm.choiceIndex(q, c)) + eol;
        }
        out += eol;
    }
}

} // namespace

QString body(const QcmData &qcm, const PassationOptions &options, bool filled)
{
    QString out;
    out.reserve(4096);
    appendOpening(out, qcm, options, filled);
    appendItems(out, qcm, filled);
    out += QStringLiteral("Résulats :  ") + TextFiles::endOfLine();
    return out;
}

} // namespace QcmDocument
