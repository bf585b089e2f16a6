/*
 * Runs the passation steps that need no window on QcmData: the reset at the start, loading and
 * recording each item's ticks, the time text, and scoring over every item and note.
 */
#include "Passation.h"

#include "app/ChronoCount.h"
#include "qcm/QcmData.h"
#include "qcm/QcmNumbers.h"

namespace Passation {

void start(QcmData &qcm)
{
    qcm.Nom.clear();
    qcm.Prenom.clear();
    qcm.Age.clear();
    qcm.DatePass.clear();
    qcm.DateNaiss.clear();
    qcm.TempsPas.clear();
    // Only notes below NbN are reset to 0; higher entries keep their values.
    for (int k = 0; k < qcm.NbN; ++k) {
        qcm.Totaux.set(k, 0);
        qcm.MaxNote.set(k, 0);
    }
}

void prepareItem(QcmData &qcm, int q)
{
    for (int c = 0; c < qcm.NbC; ++c)
        qcm.EnonceChoix.set(c, qcm.TextQCM.at(qcm.choiceIndex(q, c)));
    qcm.clearChecks();
}

QString itemHeading(int q)
{
    return QStringLiteral("Item %1").arg(q + 1);
}

void recordItem(QcmData &qcm, int q)
{
    for (int c = 0; c < qcm.NbC; ++c)
        qcm.RepBIT.set(qcm.tickIndex(q, c), qcm.check(c));
}

QString TempsPas(const ChronoCount &count)
{
    return chronoText(count);
}

void score(QcmData &qcm)
{
    // Scoring starts again from zero, so calling it twice gives the same totals.
    for (int k = 0; k < qcm.NbN; ++k) {
        qcm.Totaux.set(k, 0);
        qcm.MaxNote.set(k, 0);
    }
    for (qint64 q = 0; q < qcm.NbQ; ++q) {
        for (int k = 0; k < qcm.NbN; ++k) {
            const QString &line = qcm.RepNote.at(qcm.answerIndex(q, k));
            for (const QChar c : line) {
                const int d = QcmNumbers::characterValue(c);
                if (d < 1)
                    continue;
                qcm.MaxNote.set(k, qcm.MaxNote.at(k) + 1);
                // For example, with NbC 4, the line "1-3" and only choice 3 ticked, MaxNote gains
                // 2 and Totaux gains 1; a "6" adds to MaxNote only.
                if (d <= qcm.NbC && qcm.RepBIT.at(qcm.tickIndex(q, d - 1)))
                    qcm.Totaux.set(k, qcm.Totaux.at(k) + 1);
            }
        }
    }
}

} // namespace Passation
