#include "WinText.h"

#include "app/ToolbarMain.h"
#include "app/WinMain.h"

#include <QTextEdit>
#include <QVBoxLayout>

WinText::WinText(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinText"));
    setWindowTitle(QStringLiteral("Nouveau"));
    auto *layout = new QVBoxLayout(this);
    installMenuBar(layout);
    TextField = new QTextEdit(this);
    TextField->setObjectName(QStringLiteral("TextField"));
    layout->addWidget(TextField);
    resize(516, 349);
}

void WinText::Event_Open()
{
    move(x(), y() + 64);
    winMain()->HasEdit = true;
}

bool WinText::Event_CancelClose(bool)
{
    winMain()->HasEdit = false;
    winMain()->ToolbarMain1->setDocumentItemsEnabled(false, false, false);
    return false;
}

void WinText::SaveFile(const QString &, bool) {}
void WinText::OpenFromMain(const QString &) {}
bool WinText::_FileSetup_Action() { return true; }
bool WinText::_FilePrint_Action() { return true; }
