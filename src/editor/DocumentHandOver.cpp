#include "DocumentHandOver.h"

#include "app/SharedInstance.h"
#include "app/ShowAndWait.h"
#include "app/ToolbarMain.h"
#include "app/WinMain.h"
#include "editor/WinText.h"

#include <QAction>
#include <QTextEdit>

namespace {

void setFlag(bool &flag, HandOverFlag value)
{
    if (value != HandOverFlag::Left)
        flag = value == HandOverFlag::True;
}

} // namespace

bool closeEditor()
{
    if (!winMain()->HasEdit)
        return true;
    WinText *editor = existingInstance<WinText>();
    if (!editor)
        return true;
    editor->close();
    return editor->isClosed();
}

WinText *putDocument(const HandOver &handOver)
{
    // The close comes first: its clean-up disables the items enabled next.
    if (handOver.closeFirst && !closeEditor())
        return nullptr;
    ToolbarMain *toolbar = winMain()->ToolbarMain1;
    toolbar->ToolOpen->setEnabled(true);
    toolbar->ToolSave->setEnabled(true);
    if (handOver.enablePrint)
        toolbar->ToolPrinter->setEnabled(true);

    // Putting the text in runs the text-change rule, so the flags are
    // written after it.
    WinText *editor = sharedInstance<WinText>();
    editor->TextField->setPlainText(handOver.text);
    editor->Document.clear();
    setFlag(editor->TextHasChanged, handOver.textHasChanged);
    setFlag(editor->IsRtf, handOver.isRtf);
    if (handOver.title)
        editor->setWindowTitle(*handOver.title);
    return editor;
}

WindowClosing handOverDocument(const HandOver &handOver)
{
    return showAndWait(putDocument(handOver));
}
