#include "CorrectionRun.h"

QCoro::Task<> runCorrection(DictationData &data)
{
    Q_UNUSED(data);
    co_return;
}
