#pragma once

#include "app/SharedInstance.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

class QAction;
class QLabel;
class QWidget;
class VxWindow;

// Helpers for window tests.
namespace GuiTest {

// Closes every window of the program that is still open (the close
// questions answer from whatever FakeDialogs holds) and deletes them.
void closeAllWindows();

// The menu item of a window's bar; fails the test when it is missing.
QAction *menuItem(VxWindow *window, const QString &name);

// Brings the window's menus up to date, then triggers the item; returns
// false (and triggers nothing) when the item is disabled.
bool triggerMenu(VxWindow *window, const QString &name);

// Lets handlers whose wait has ended go on: they resume from the event loop.
void settle();

// Runs body on the shown window of class W, the one a handler has just
// started waiting on, then closes it (as its close box would) if body left it
// open, and lets that handler go on.
template<class W>
void drive(std::function<void(W *)> body)
{
    W *w = existingInstance<W>();
    if (!w) {
        QTest::qFail("the window is not shown", __FILE__, __LINE__);
        return;
    }
    body(w);
    if (W *still = existingInstance<W>())
        still->close();
    settle();
}

// Texts that Qt could take for something else than characters: tags that
// style, size or break, entities, comparisons, and the mark of unsaved
// changes in a window title.
// addMarkupRows() makes them the rows of a QString column "text".
QStringList markupLikeTexts();
void addMarkupRows();

// Whether the label shows text exactly as written: its text, laid out as
// characters, not read as markup ("<b>x</b>" read as markup would show one
// bold x, much narrower than the eight characters).
bool showsAsWritten(const QLabel *label, const QString &text);

// The help tag the widget shows when the pointer rests on it, as the user
// reads it: a tag that Qt lays out as markup gives the text it shows, marked
// "[styled] " when any of it is bold, italic, resized or an image.
QString helpTag(QWidget *widget);

// Writes bytes to a file, creating folders.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

} // namespace GuiTest
