#include "WinChargeQCM.h"

#include "app/SharedInstance.h"
#include "app/ShowAndWait.h"
#include "app/WinMain.h"
#include "editor/WinText.h"
#include "pupil/DateField.h"
#include "pupil/WinIdent.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

WinChargeQCM::WinChargeQCM(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinChargeQCM"));
    setWindowTitle(QStringLiteral("Vernalix : QCM"));
    setCloseAndMinimiseBoxesOnly();
    setFixedSize(405, 377);

    // Placed where the window's design puts them.
    GroupBox3 = new QGroupBox(QStringLiteral("Passation"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(5, 238, 395, 76);

    // Enabled for now: loading a script, the only way to enable it, is not
    // built yet.
    ButLancer = new QPushButton(QStringLiteral("Lancer"), this);
    ButLancer->setObjectName(QStringLiteral("ButLancer"));
    ButLancer->setGeometry(14, 265, 70, 22);

    QFont small = font();
    small.setPointSize(10);
    CheckIdent = new QCheckBox(QStringLiteral("Identité"), this);
    CheckIdent->setObjectName(QStringLiteral("CheckIdent"));
    CheckIdent->setFont(small);
    CheckIdent->setGeometry(195, 258, 110, 20);
    CheckAge = new QCheckBox(QStringLiteral("Age"), this);
    CheckAge->setObjectName(QStringLiteral("CheckAge"));
    CheckAge->setFont(small);
    CheckAge->setGeometry(315, 258, 80, 20);

    connect(ButLancer, &QPushButton::clicked, this, [this] { ButLancer_Action(); });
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

QCoro::Task<> WinChargeQCM::ButLancer_Action()
{
    // The identification step.
    Nom = QString();
    Prenom = QString();
    DatePass = QString();
    DateNaiss = QString();
    Age = QString();
    if (winMain()->HasEdit)
        if (auto *e = existingInstance<WinText>())
            e->close();
    if (CheckAge->isChecked())
        CheckIdent->setChecked(true);

    WinIdent *ident = sharedInstance<WinIdent>();
    if (CheckIdent->isChecked()) {
        ident->StaticNom->setVisible(true);
        ident->StaticPrenom->setVisible(true);
        ident->StaticNaissance->setVisible(true);
        ident->StaticDate->setVisible(true);
        ident->EditNom->setVisible(true);
        ident->EditPrenom->setVisible(true);
        ident->EditNaiss->setVisible(true);
        ident->EditDate->setVisible(true);
    }
    ident->setWindowTitle(QStringLiteral("Vernalix : ") + titre);
    ident->StaticTitre->setText(comment);
    ident->EditConsigne->setPlainText(consigne);
    co_await showAndWait(ident);

    // The rest of the passation (the items, the scoring and the report) is
    // not built yet. This window may have been closed while the dialog
    // waited: nothing here may touch it after the show.
}
