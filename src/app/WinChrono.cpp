/*
 * The stopwatch window: three bold two-digit labels in a white, bordered frame, Start, Stop and
 * Reset buttons, and a centred Fermer button. A one-second timer runs from construction. On each
 * tick while start is true, the timer hands the three counters to ChronoCount::tick and writes the
 * results back to the fields and the labels. Start and Stop only flip start, so a stopped count
 * resumes where it was, and Reset stops it and zeroes everything.
 */
#include "WinChrono.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *timeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(14);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: black;"));
    return label;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

WinChrono::WinChrono(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinChrono"));
    setWindowTitle(QStringLiteral("Vernalix : Chrono"));
    setCloseAndMinimiseBoxesOnly();
    setFixedSize(299, 173);

    auto *rectangle = new QFrame(this);
    rectangle->setObjectName(QStringLiteral("Rectangle1"));
    rectangle->setStyleSheet(QStringLiteral("#Rectangle1 { background: white; border: 1px solid black; }"));
    auto *row = new QHBoxLayout(rectangle);
    StaticHeures = timeLabel("StaticHeures", "00", rectangle);
    StaticMinutes = timeLabel("StaticMinutes", "00", rectangle);
    StaticSecondes = timeLabel("StaticSecondes", "00", rectangle);
    row->addStretch();
    row->addWidget(StaticHeures);
    // The two colons are unnamed in the class; only the three number labels ever change.
    row->addWidget(timeLabel("StaticText1", ":", rectangle));
    row->addWidget(StaticMinutes);
    row->addWidget(timeLabel("StaticText2", ":", rectangle));
    row->addWidget(StaticSecondes);
    row->addStretch();

    BoutonStart = button("BoutonStart", "Start", this);
    BoutonStop = button("BoutonStop", "Stop", this);
    BoutonReset = button("BoutonReset", "Reset", this);
    BoutonFermer = button("BoutonFermer", "Fermer", this);
    // Return or Enter reaches Fermer, and so closes the window, unless a focused control takes the
    // key.
    setDefaultButton(BoutonFermer);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BoutonStart);
    buttons->addWidget(BoutonStop);
    buttons->addWidget(BoutonReset);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(BoutonFermer);
    closeRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rectangle);
    layout->addLayout(buttons);
    layout->addLayout(closeRow);

    connect(BoutonStart, &QPushButton::clicked, this, &WinChrono::BoutonStart_Action);
    connect(BoutonStop, &QPushButton::clicked, this, &WinChrono::BoutonStop_Action);
    connect(BoutonReset, &QPushButton::clicked, this, &WinChrono::BoutonReset_Action);
    connect(BoutonFermer, &QPushButton::clicked, this, &WinChrono::BoutonFermer_Action);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &WinChrono::Timer1_Action);
    // The timer is started here and never stopped. Ticks while start is false return at once, so
    // after Start the first change comes at the next tick, up to a second later.
    Timer1->start();
}

void WinChrono::Timer1_Action()
{
    if (!start)
        return;
    // ChronoCount holds the carry from seconds into minutes and hours. The window only copies the
    // three values in and out, because a timed passation reads and sets the same fields.
    ChronoCount count{heures, minutes, chrono};
    count.tick();
    heures = count.heures;
    minutes = count.minutes;
    chrono = count.chrono;
    StaticSecondes->setText(twoDigits(chrono));
    StaticMinutes->setText(twoDigits(minutes));
    StaticHeures->setText(twoDigits(heures));
}

void WinChrono::BoutonStart_Action()
{
    start = true;
}

void WinChrono::BoutonStop_Action()
{
    start = false;
}

void WinChrono::BoutonReset_Action()
{
    // Reset stops the count as well as zeroing it, so a running count does not move off 00:00:00
    // at the next tick.
    start = false;
    chrono = 0;
    minutes = 0;
    heures = 0;
    StaticSecondes->setText(QStringLiteral("00"));
    StaticMinutes->setText(QStringLiteral("00"));
    StaticHeures->setText(QStringLiteral("00"));
}

void WinChrono::BoutonFermer_Action()
{
    close();
}
