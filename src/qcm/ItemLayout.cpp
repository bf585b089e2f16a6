/*
 * Moves each converted item's question, choices and answer lines from their old indices to new
 * ones computed with the new NbC and NbN.
 */
#include "ItemLayout.h"

#include "qcm/QcmData.h"

void convertItems(QcmData &qcm, qint32 nbQ, qint32 newNbC, const QList<int> &noteSources)
{
    // Read from the old layout while writing the new one.
    const QcmData old = qcm;
    qcm.NbC = newNbC;
    qcm.NbN = qint32(noteSources.size());
    for (qint64 q = 0; q < nbQ; ++q) {
        qcm.TextQCM.set(qcm.questionIndex(q), old.TextQCM.at(old.questionIndex(q)));
        for (qint32 c = 0; c < qcm.NbC; ++c) {
            qcm.TextQCM.set(qcm.choiceIndex(q, c),
                            c < old.NbC ? old.TextQCM.at(old.choiceIndex(q, c)) : QStringLiteral("N/A"));
        }
        for (qint32 k = 0; k < qcm.NbN; ++k) {
            const int from = noteSources[k];
            // For example, with noteSources {1, -1}, new note 0 takes old note 1's lines and new
            // note 1 gets "0".
            qcm.RepNote.set(qcm.answerIndex(q, k),
                            from >= 0 ? old.RepNote.at(old.answerIndex(q, from)) : QStringLiteral("0"));
        }
    }
}
