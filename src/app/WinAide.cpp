/*
 * The help window: a browser filling the window above a right-aligned Fermer button. It is loaded
 * with the help folder's index.html each time Event_Open runs, with a French message for when the
 * page cannot be found.
 */
#include "WinAide.h"

#include "Environment.h"
#include "HelpPages.h"
#include "HtmlPageWindow.h"
#include "TextFiles.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

WinAide::WinAide(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinAide"));
    setWindowTitle(QStringLiteral("Vernalix- Aide"));
    resize(595, 382);

    HTML = new QTextBrowser(this);
    HTML->setObjectName(QStringLiteral("HTML"));
    // With external links off, a clicked link is not passed to the system's web browser.
    HTML->setOpenExternalLinks(false);
    PushButton1 = new QPushButton(QStringLiteral("Fermer"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setAutoDefault(false);
    QFont f = PushButton1->font();
    f.setPointSize(11);
    PushButton1->setFont(f);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(PushButton1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(HTML, 1);
    layout->addLayout(buttonRow);

    connect(PushButton1, &QPushButton::clicked, this, &WinAide::PushButton1_Action);
}

void WinAide::Event_Open()
{
    const Environment &env = Environment::current();
    // The path is kept in gFolder as computed at this opening, before the page is loaded from it.
    gFolder = helpPagePath(env.applicationFolder(), env.executableName(), QStringLiteral("index.html"));
    const QString eol = TextFiles::endOfLine();
    loadHtmlPage(HTML, gFolder,
                 QStringLiteral("Impossible de trouver index.html : assurez vous que le le dossier Aide "
                                "se trouve bien dans le répertoire de l'application.")
                     + eol + eol + QStringLiteral("Cliquer sur 'Ok' pour continuer."));
}

void WinAide::PushButton1_Action()
{
    close();
}
