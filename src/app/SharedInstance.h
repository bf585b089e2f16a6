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

// The shared instance of W, running setup on a window it creates before its
// Open event: how an action hands a fresh dialog the data it reads and
// writes. An open window is returned as it is.
template<class W, class Setup>
W *sharedInstance(Setup setup)
{
    if (W *w = existingInstance<W>())
        return w;
    auto *w = new W();
    sharedSlot<W>() = w;
    setup(w);
    w->open();
    return w;
}

template<class W>
W *sharedInstance()
{
    return sharedInstance<W>([](W *) {});
}

// The shared instance of W built anew for this use, setup run on it: an open
// one, which an earlier use bound to its own data, is closed first, so that
// it neither stands in for this use's window nor writes into its data. (A
// window that refuses its close is returned as it is.)
template<class W, class Setup>
W *freshInstance(Setup setup)
{
    if (W *earlier = existingInstance<W>())
        earlier->close();
    return sharedInstance<W>(setup);
}
