#pragma once

#include "app/DesignControl.h"

#include <QGroupBox>
#include <QRect>
#include <QWidget>

#include <utility>

class QLabel;
class QLineEdit;

// designControl for a window whose design gives every position from the
// top-left corner of its content, also for a control inside a group box.
template<class Control, class... Args>
Control *designedIn(const char *name, QRect inContent, QWidget *parent, Args &&...args)
{
    if (auto *box = qobject_cast<QGroupBox *>(parent))
        inContent.translate(-box->pos());
    return designControl<Control>(name, inContent, parent, std::forward<Args>(args)...);
}

// The text fields of the wizard's windows: text at size 10, and the Edit
// menu on a contextual click.
void makeWizardField(QWidget *field);

QLineEdit *designedLineField(QWidget *parent, const char *name, int left, int top, int width, int height);
QLabel *designedLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                      int height);

