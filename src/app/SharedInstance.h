#pragma once

#include "VxWindow.h"

#include <QPointer>

// The one instance of a window class: created (and opened) on first use,
// forgotten the moment it closes, so that the next use builds a fresh window
// with its default content.
template<class W>
QPointer<W> &sharedSlot()
{
    static QPointer<W> slot;
    return slot;
}

template<class W>
W *existingInstance()
{
    W *w = sharedSlot<W>().data();
    return (w && !w->isClosed()) ? w : nullptr;
}

template<class W>
W *sharedInstance()
{
    if (W *w = existingInstance<W>())
        return w;
    auto *w = new W();
    sharedSlot<W>() = w;
    w->open();
    return w;
}
