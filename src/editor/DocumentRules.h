#pragma once

#include <QString>

// Small rules about the editor's documents that need no window.
namespace DocumentRules {

// A file name offered by a save dialog is often built from outside text (a
// QCM title, a pupil's name): a "/" or "\" in it would make the dialog open
// another folder, so they are dropped.
QString defaultFileName(const QString &name);

// Whether a loaded text is a QCM script file: it starts with the script
// header, in any letter case.
bool isQcmScript(const QString &text);

} // namespace DocumentRules
