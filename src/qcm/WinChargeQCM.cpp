#include "WinChargeQCM.h"

#include "app/WinMain.h"

WinChargeQCM::WinChargeQCM(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinChargeQCM"));
    setWindowTitle(QStringLiteral("Vernalix : QCM"));
}

void WinChargeQCM::Event_Open()
{
    winMain()->QCMIsopened = true;
}

bool WinChargeQCM::Event_CancelClose(bool)
{
    winMain()->QCMIsopened = false;
    return false;
}

void WinChargeQCM::Event_Close()
{
    winMain()->QCMIsopened = false;
}
