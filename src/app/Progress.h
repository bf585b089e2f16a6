#pragma once

#include <QtGlobal>

#include <functional>

// How a long task tells how far it has gone: called now and then with the
// work done out of the whole. Answering false asks the task to stop; an
// empty function lets it run to the end.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// One stage of a longer task: the stage's own progress becomes the span
// [from, to) of the whole task, counted out of 1000.
inline Progress progressStage(const Progress &whole, int from, int to)
{
    if (!whole)
        return {};
    return [whole, from, to](qint64 done, qint64 total) {
        const qint64 within = total > 0 ? (to - from) * qBound<qint64>(0, done, total) / total : 0;
        return whole(from + within, 1000);
    };
}
