/*
 * Maps the six tick fields to choice numbers, and checks QCM counts against the fixed list sizes
 * before a passation or the wizard uses them.
 */
#include "QcmData.h"

#include <algorithm>

namespace {

bool *checkField(QcmData &qcm, int choice)
{
    bool *fields[] = {&qcm.check1, &qcm.check2, &qcm.check3, &qcm.check4, &qcm.check5, &qcm.check6};
    return choice >= 0 && choice < kMaxChoices ? fields[choice] : nullptr;
}

} // namespace

bool QcmData::check(int choice) const
{
    const bool *field = checkField(const_cast<QcmData &>(*this), choice);
    return field && *field;
}

void QcmData::setCheck(int choice, bool ticked)
{
    if (bool *field = checkField(*this, choice))
        *field = ticked;
}

void QcmData::clearChecks()
{
    for (int c = 0; c < kMaxChoices; ++c)
        setCheck(c, false);
}

bool fitsCapacity(qint64 nbQ, qint64 nbC, qint64 nbN)
{
    // Each item takes NbC + 1 text slots and NbN answer slots: 100 items of 6 choices and 6 notes
    // use 700 and 600 slots.
    return nbQ * (nbC + 1) <= kTextSlots && nbQ * nbN <= kAnswerSlots;
}

int maxItems(int nbC, int nbN)
{
    if (nbC < 1 || nbN < 1)
        return 0;
    // Integer division rounds down: one choice and one note give min(701 / 2, 601 / 1) = min(350,
    // 601) = 350.
    return std::min(kTextSlots / (nbC + 1), kAnswerSlots / nbN);
}

bool isComplete(const QcmData &qcm)
{
    return !qcm.halfLoaded && qcm.NbQ >= 0 && qcm.NbC >= 1 && qcm.NbC <= kMaxChoices && qcm.NbN >= 1
        && qcm.NbN <= kMaxNotes && fitsCapacity(qcm.NbQ, qcm.NbC, qcm.NbN);
}
