#include "WinZERI.h"

#include "app/WinMain.h"

WinZERI::WinZERI(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinZERI"));
    setWindowTitle(QStringLiteral("Vernalix : Dictée"));
}

void WinZERI::Event_Open()
{
    winMain()->BATIsOpened = true;
}

bool WinZERI::Event_CancelClose(bool)
{
    winMain()->BATIsOpened = false;
    return false;
}

void WinZERI::Event_Close()
{
    winMain()->BATIsOpened = false;
}
