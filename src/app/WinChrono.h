#pragma once

#include "ChronoCount.h"
#include "VxWindow.h"

class QLabel;
class QPushButton;
class QTimer;

// The stopwatch. Its timer ticks every second from creation until the window
// closes, shown or hidden; a tick counts only while `start` is true. A timed
// QCM passation drives it hidden through the four public fields.
class WinChrono : public VxWindow
{
    Q_OBJECT
public:
    explicit WinChrono(QWidget *parent = nullptr);

    int chrono = 0;
    bool start = false;
    int minutes = 0;
    int heures = 0;

    QTimer *Timer1 = nullptr;
    QLabel *StaticHeures = nullptr;
    QLabel *StaticMinutes = nullptr;
    QLabel *StaticSecondes = nullptr;
    QPushButton *BoutonStart = nullptr;
    QPushButton *BoutonStop = nullptr;
    QPushButton *BoutonReset = nullptr;
    QPushButton *BoutonFermer = nullptr;

    void Timer1_Action();
    void BoutonStart_Action();
    void BoutonStop_Action();
    void BoutonReset_Action();
    void BoutonFermer_Action();
};
