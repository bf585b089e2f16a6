/*
 * Checks an answer line one character at a time, skipping "-": with NbChoix 4, "1-3" passes and
 * "1-5" fails at "5".
 */
#include "AnswerLine.h"

#include "qcm/QcmNumbers.h"

bool TestEntreesMultiples(const QString &Entree, int NbChoix)
{
    for (const QChar c : Entree) {
        if (c == QLatin1Char('-'))
            continue;
        const int value = QcmNumbers::characterValue(c);
        if (value < 0 || value > NbChoix)
            return false;
    }
    return true;
}
