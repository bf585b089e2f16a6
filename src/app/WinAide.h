#pragma once

#include "VxWindow.h"

class QPushButton;
class QTextBrowser;

// The help page, index.html of the folder "Aide".
class WinAide : public VxWindow
{
    Q_OBJECT
public:
    explicit WinAide(QWidget *parent = nullptr);

    QString gFolder; // the page's file as found at opening
    QTextBrowser *HTML = nullptr;
    QPushButton *PushButton1 = nullptr;

    void Event_Open() override;
    void PushButton1_Action();
};
