#pragma once

#include "app/VxWindow.h"

class QTextEdit;

// The styled-text editor and the document window of every tool.
// (Minimal for now: the editor's own issue fills it in.)
class WinText : public VxWindow
{
    Q_OBJECT
public:
    explicit WinText(QWidget *parent = nullptr);

    QTextEdit *TextField = nullptr;

    QString Document; // absolute path of the file behind the text; empty for none
    bool TextHasChanged = false;
    QString PageSetup;
    bool IsRtf = false;
    QString FindIt;
    QString ReplaceIt;
    int LastFound = 0;

    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;

    void SaveFile(const QString &name, bool saveAs);
    // The main window's Open: the editor's Open with the QCM script test;
    // questionTitle titles the unsaved-changes question.
    void OpenFromMain(const QString &questionTitle);
    bool _FileSetup_Action();
    bool _FilePrint_Action();
};
