#pragma once

class QWidget;

// A text field of the wizard's windows pops up the Edit menu of its window's
// menu bar on a contextual click (the toolkit's own menu is not offered);
// the chosen item acts on that field.
void offerEditMenu(QWidget *field);
