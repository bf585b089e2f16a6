/*
 * Produces the results export: a heading with the title and identification, then three rows of
 * note names, scores and maxima whose cells are split by tab or comma. The caller picks the
 * separator from the chosen path and passes the QCM window's options.
 */
#include "ResultsExport.h"

#include "app/FileTypes.h"
#include "app/TextFiles.h"
#include "editor/DocumentRules.h"
#include "qcm/QcmData.h"

namespace ResultsExport {

QString title(const QString &titre)
{
    // Any one of these characters replaces the whole title: "Test 1.2" becomes "Sans titre".
    for (const QChar c : titre) {
        if (c == QLatin1Char('/') || c == QLatin1Char(',') || c == QLatin1Char('.'))
            return QStringLiteral("Sans titre");
    }
    return titre;
}

QString defaultName(const QcmData &qcm)
{
    return DocumentRules::defaultFileName(title(qcm.titre) + QLatin1Char(' ') + qcm.Prenom
                                          + QLatin1Char(' ') + qcm.Nom);
}

QChar separator(const QString &path)
{
    // The comparison ignores case, so "Text" also gives a tab.
    return FileTypes1::typeOf(path).compare(QStringLiteral("text"), Qt::CaseInsensitive) == 0
             ? QLatin1Char('\t')
             : QLatin1Char(',');
}

QString text(const QcmData &qcm, const PassationOptions &options, QChar separator)
{
    const QString eol = TextFiles::endOfLine();
    const QString s(separator);
    QString out = QStringLiteral("Vernalix") + eol + eol + title(qcm.titre) + eol + qcm.comment
                + eol + eol;
    if (options.identite) {
        out += qcm.Prenom + QLatin1Char(' ') + qcm.Nom + QLatin1Char(' ') + qcm.DateNaiss
             + QLatin1Char(' ') + qcm.DatePass;
        if (options.age)
            out += QLatin1Char(' ') + qcm.Age;
    }
    out += eol + eol;

    // Each row opens with the separator, so its first cell stays empty: with a comma and scores 3
    // and 5, the row reads ",Scores,3,5".
    QString notes = s + QStringLiteral("Notes");
    QString scores = s + QStringLiteral("Scores");
    QString maxima = s + QStringLiteral("Max");
    for (int k = 0; k < qcm.NbN; ++k) {
        notes += s + qcm.EnonceNote.at(k);
        scores += s + QString::number(qcm.Totaux.at(k));
        maxima += s + QString::number(qcm.MaxNote.at(k));
    }
    // The Max row gets no time cell, so with "Chrono" it is one cell shorter than the other two.
    if (options.chrono) {
        notes += s + QStringLiteral("Temps ");
        scores += s + qcm.TempsPas;
    }
    return out + notes + eol + scores + eol + maxima + eol;
}

} // namespace ResultsExport
