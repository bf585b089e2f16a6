#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The text fields of the wizard's windows: text at size 10, and the Edit
// menu on a contextual click.
void makeWizardField(QWidget *field);

// A one-line field and a label placed by design (see placed()). The field
// takes text of any length; the label shows its text as written, never as
// markup.
QLineEdit *designedLineField(QWidget *parent, const char *name, int left, int top, int width, int height);
QLabel *designedLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                      int height);
