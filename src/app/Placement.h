#pragma once

#include <QString>
#include <QWidget>

// Names a control and puts it where a window's design says: left and top
// are measured from the window's content, also for a control that lies
// inside a box. The control's parent must already stand at its own place.
template<class C>
C *placed(C *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    QWidget *parent = control->parentWidget();
    const QPoint origin = parent ? parent->mapTo(parent->window(), QPoint()) : QPoint();
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
    return control;
}
