#pragma once

#include "app/VxWindow.h"

// A window of fixed frame (close and minimise boxes, centred on the main
// screen) that carries the shared menu bar above a content area of the size
// its design gives: the wizard's two windows.
class MenuBarWindow : public VxWindow
{
    Q_OBJECT
public:
    using VxWindow::VxWindow;

protected:
    // Builds the menu bar and the content area, which the controls take as
    // their parent: design positions count from its top-left corner, so the
    // controls are placed while it still stands there, before finishDesign
    // puts it under the menu bar and fixes the frame.
    QWidget *designContent(int width, int height);
    void finishDesign(QWidget *content);
};
