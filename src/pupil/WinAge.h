#pragma once

#include "app/VxWindow.h"

// The age calculator (filled in by the pupil identification work).
class WinAge : public VxWindow
{
    Q_OBJECT
public:
    explicit WinAge(QWidget *parent = nullptr);
};
