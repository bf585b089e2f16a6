#pragma once

class QWidget;

// Makes a window ignore mouse clicks for the system's double-click interval
// each time it appears. A window shown in place of the one just closed
// (the passation's dialog, then its items) would otherwise take the second
// click of a double-click meant for the button under it, and skip a step.
void ignoreClicksRightAfterShow(QWidget *window);
