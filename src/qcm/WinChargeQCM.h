#pragma once

#include "app/VxWindow.h"

// The QCM window (filled in by later work).
class WinChargeQCM : public VxWindow
{
    Q_OBJECT
public:
    explicit WinChargeQCM(QWidget *parent = nullptr);
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;
};
