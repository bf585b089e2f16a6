#include "MenuBarWindow.h"

#include <QGuiApplication>
#include <QScreen>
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
    layout->addWidget(content);

    setFixedSize(sizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(this->width() / 2, this->height() / 2));
    return content;
}
