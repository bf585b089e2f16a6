#pragma once

#include <QString>

// What the wizard does with a typed value before it becomes one line of a
// QCM script: the reader takes each value as one whole line and skips lines
// that begin with "//", so a value must hold no line end and must not begin
// with "//".
namespace WizardValues {

// The title of every message of the wizard and of its item window.
inline const QString kMessageTitle = QStringLiteral("Vernalix");

// The value as one line: its lines joined by single blanks, empty lines
// dropped ("a\n\nb" gives "a b", "\n" gives ""). Blanks are kept as typed.
QString oneLine(const QString &typed);

// Whether the value would read back as a comment line.
bool readsAsComment(const QString &value);

// "Le titre ne peut pas commencer par //." for the field "Le titre".
QString commentRefusal(const QString &field);

} // namespace WizardValues
