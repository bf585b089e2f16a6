#pragma once

#include <QString>

// Text from a file or typed by a user, handed to what Qt would otherwise
// read as markup or placeholders, so that it shows as written and never
// makes the program open anything (an <img> names a file to load).

// Rich text that shows `text` character for character: markup escaped,
// blanks and line ends kept. With `wrap` false no line is broken where the
// text has no line end.
QString richTextAsWritten(const QString &text, bool wrap);

// A window title that shows `text` as written: Qt takes "[*]" in a title
// for where to mark unsaved changes and removes it otherwise; "[*][*]"
// shows as "[*]".
QString windowTitleAsWritten(const QString &text);
