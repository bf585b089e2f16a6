#pragma once

#include "app/ShowAndWait.h"

#include <QString>

#include <optional>

class WinText;

// How a tool shows a text it produced: in a fresh editor, with the toolbar's
// document items enabled and the document flags the tool asks for.
//
//     const HandOver sheetShown{.text = sheet, .title = "Passation " + titre,
//                               .textHasChanged = HandOverFlag::False};
//     co_await handOverDocument(sheetShown);
//
// Named, not braced inside the co_await: GCC 12 destroys an aggregate
// temporary of a co_await expression twice, which frees the text's memory
// twice.
//
// A tool that styles ranges before showing calls putDocument, styles the
// returned editor's TextField, then co_await showAndWait(editor).
enum class HandOverFlag { Left, False, True };

struct HandOver {
    QString text;
    std::optional<QString> title; // none: the editor keeps its title
    // Close the open editor first, through its close question; the text
    // then goes into a fresh editor. False reuses the open one.
    bool closeFirst = true;
    bool enablePrint = true; // ToolPrinter too (ToolOpen and ToolSave always)
    HandOverFlag textHasChanged = HandOverFlag::Left;
    HandOverFlag isRtf = HandOverFlag::Left;
};

// Everything but the showing: closes the open editor, enables the toolbar's
// document items, puts the text in, forgets the file, sets the flags and the
// title. Returns the editor, or nullptr when the open editor refused to
// close (its unsaved text is then left alone).
WinText *putDocument(const HandOver &handOver);

// putDocument, then shows the editor; the wait ends when it closes. Not a
// coroutine itself, so that the hand-over is done before the caller waits;
// the caller still names its HandOver (see above).
[[nodiscard]] WindowClosing handOverDocument(const HandOver &handOver);

// Closes the editor when one is open, through its close question; false when
// the editor refused to close.
bool closeEditor();
