#include "WinZERI.h"

#include "app/SharedInstance.h"
#include "app/ShowAndWait.h"
#include "app/WinMain.h"
#include "pupil/WinIdentEleve.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

WinZERI::WinZERI(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinZERI"));
    setWindowTitle(QStringLiteral("Vernalix : Dictée"));
    setCloseAndMinimiseBoxesOnly();
    resize(292, 382);

    // Placed where the window's design puts them.
    GroupBox2 = new QGroupBox(QStringLiteral("Copie de Correction"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(20, 43, 252, 67);
    ButCreer = new QPushButton(QStringLiteral("Créer"), this);
    ButCreer->setObjectName(QStringLiteral("ButCreer"));
    ButCreer->setGeometry(29, 69, 70, 22);
    // Enabled for now: a completed "Créer" and the loading of a transcription
    // file, the only ways to enable it, are not built yet.
    ButEditer = new QPushButton(QStringLiteral("Editer"), this);
    ButEditer->setObjectName(QStringLiteral("ButEditer"));
    ButEditer->setGeometry(193, 68, 70, 22);

    connect(ButCreer, &QPushButton::clicked, this, [this] { ButCreer_Action(); });
    connect(ButEditer, &QPushButton::clicked, this, [this] { ButEditer_Action(); });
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

QCoro::Task<> WinZERI::ButCreer_Action()
{
    co_await identify(false);
}

QCoro::Task<> WinZERI::ButEditer_Action()
{
    co_await identify(true);
}

QCoro::Task<> WinZERI::identify(bool edition)
{
    // The identification step of the dictation dialog protocol.
    Abandon = true;
    Edition = edition;
    WinIdentEleve *ident = sharedInstance<WinIdentEleve>();
    ident->EditPrenom->setFocus();
    const QPointer<WinZERI> self(this);
    co_await showAndWait(ident);
    // This window may have been closed while the dialog waited.
    if (!self || self->isClosed() || Abandon)
        co_return;
    // The transcription entry and the hand-over are not built yet.
}
