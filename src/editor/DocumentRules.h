#pragma once

#include <QString>
#include <QStringList>

// Small rules about the editor's documents that need no window.
namespace DocumentRules {

// A file name offered by a save dialog is often built from outside text (a
// QCM title, a pupil's name): a "/" or "\" in it would make the dialog open
// another folder, so they are dropped.
QString defaultFileName(const QString &name);

// Whether a loaded text is a QCM script file: it starts with the script
// header, in any letter case.
bool isQcmScript(const QString &text);

// The font menu's entries from the installed families as Qt lists them: each
// family once under its plain name ("Nimbus Roman", not "Nimbus Roman [urw]",
// the name Qt gives when two foundries make it), in Qt's order, without the
// generic aliases ("Serif", "Sans Serif", "Monospace") that name no font of
// their own. Such names would go into documents as they are, where other
// word processors know neither.
QStringList fontMenuNames(const QStringList &families);

} // namespace DocumentRules
