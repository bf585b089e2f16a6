#pragma once

#include <QGroupBox>
#include <QLatin1String>
#include <QRect>
#include <QWidget>

class QLabel;
class QLineEdit;

// Names a control and puts it where the window's design gives it. Design
// positions count from the top-left corner of the window's content, also for
// a control that lies inside a group box.
template<class W>
W *designed(W *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    QRect rect(left, top, width, height);
    if (auto *box = qobject_cast<QGroupBox *>(control->parentWidget()))
        rect.translate(-box->pos());
    control->setGeometry(rect);
    return control;
}

// The text fields of the wizard's windows: text at size 10, and the Edit
// menu on a contextual click.
void makeWizardField(QWidget *field);

QLineEdit *designedLineField(QWidget *parent, const char *name, int left, int top, int width, int height);
QLabel *designedLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                      int height);

