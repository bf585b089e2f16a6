#pragma once

class VxWindow;

// Shows the window and waits, running the event loop, until it is closed or
// hidden. Not application-modal: every other window, the toolbar and the menus
// stay usable meanwhile, so waits nest. Code after the call must not assume
// that the windows it held are still open.
void showAndWait(VxWindow *window);
