#pragma once

#include <QToolBar>

class QAction;

// The main window's row of eleven items: nine buttons and two separators.
// A click reaches the main window as an action whose objectName is the
// item's name; the toolbar itself runs nothing.
class ToolbarMain : public QToolBar
{
    Q_OBJECT
public:
    explicit ToolbarMain(QWidget *parent = nullptr);

    QAction *ToolCalepin = nullptr;
    QAction *ToolOpen = nullptr;
    QAction *ToolSave = nullptr;
    QAction *ToolPrinter = nullptr;
    QAction *ToolItem4 = nullptr;
    QAction *ToolQCM = nullptr;
    QAction *ToolZERI = nullptr;
    QAction *ToolAge = nullptr;
    QAction *ToolChrono = nullptr;
    QAction *ToolItem5 = nullptr;
    QAction *ToolAide = nullptr;

    // The three items that follow the editor.
    void setDocumentItemsEnabled(bool open, bool save, bool print);
};
