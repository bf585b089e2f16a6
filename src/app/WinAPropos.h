#pragma once

#include "VxWindow.h"

class QLabel;
class QPushButton;
class QTextBrowser;

// The About window: apropos.html, a credit, the version and the build number.
class WinAPropos : public VxWindow
{
    Q_OBJECT
public:
    explicit WinAPropos(QWidget *parent = nullptr);

    QTextBrowser *HTMLAPropos = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StBuild = nullptr;
    QPushButton *BoutonOK = nullptr;

    void Event_Open() override;
    void BoutonOK_Action();
};
