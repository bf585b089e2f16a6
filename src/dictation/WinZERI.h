#pragma once

#include "app/VxWindow.h"

// The dictation window (filled in by later work).
class WinZERI : public VxWindow
{
    Q_OBJECT
public:
    explicit WinZERI(QWidget *parent = nullptr);
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;
};
