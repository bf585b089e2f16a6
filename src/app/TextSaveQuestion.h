#pragma once

#include <QString>

// Before a text is written as a Windows-1252 file: when the code page cannot
// store some of its characters, asks whether to save anyway. True when
// nothing is lost or the user chose "Enregistrer quand même"; false when the
// user kept the text unsaved.
bool mayWriteAsText(const QString &text, const QString &title);
