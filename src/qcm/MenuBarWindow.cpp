/*
 * Builds the window in two steps. designContent puts the menu bar into a zero-margin vertical
 * layout and makes a fixed-size content area. finishDesign adds that area below the menu bar and
 * fixes the frame to the resulting size hint.
 */
#include "MenuBarWindow.h"

#include <QVBoxLayout>

QWidget *MenuBarWindow::designContent(int width, int height)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    installMenuBar(layout);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(width, height);
    return content;
}

void MenuBarWindow::finishDesign(QWidget *content)
{
    // The cast holds only because designContent installed a QVBoxLayout, so finishDesign must be
    // called after it.
    static_cast<QBoxLayout *>(layout())->addWidget(content);
    const QSize frame = sizeHint();
    setFixedFrame(frame.width(), frame.height());
}
