#include "WinAPropos.h"

#include "Environment.h"
#include "HelpPages.h"
#include "HtmlPageWindow.h"
#include "StartupRules.h"
#include "TextFiles.h"
#include "WinMain.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace {

// Space between the window's left edge and the version.
constexpr int kVersionMargin = 6;

QLabel *label(const QString &name, const QString &text, int points, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPointSize(points);
    l->setFont(f);
    return l;
}

// The label's text drawn no wider than `width` pixels: a font that draws it
// wider is narrowed (never below half its width), not cut.
void fitToWidth(QLabel *l, int width)
{
    QFont f = l->font();
    const int natural = QFontMetrics(f).horizontalAdvance(l->text());
    if (natural > width) {
        int stretch = width * 100 / natural;
        f.setStretch(stretch);
        while (stretch > 50 && QFontMetrics(f).horizontalAdvance(l->text()) > width)
            f.setStretch(--stretch);
        l->setFont(f);
    }
    l->adjustSize();
}

} // namespace

WinAPropos::WinAPropos(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinAPropos"));
    // An empty title, as the message boxes have: a window without one would
    // show the program's name.
    setWindowTitle(QStringLiteral(" "));
    setCloseAndMinimiseBoxesOnly();
    setFixedSize(300, 300);

    HTMLAPropos = new QTextBrowser(this);
    HTMLAPropos->setObjectName(QStringLiteral("HTMLAPropos"));
    HTMLAPropos->setGeometry(10, 10, 280, 200);

    StaticText3 = label("StaticText3", "L'équipe Vernalix", 11, this);
    StaticText3->setAlignment(Qt::AlignCenter);
    StaticText3->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    StaticText3->setGeometry(10, 218, 280, 22);

    StaticText1 = label("StaticText1", "V2.00.", 10, this);
    StaticText1->setStyleSheet(QStringLiteral("color: black;"));
    // The build number starts 38 pixels from the left edge, right after the
    // version: the version must end there, not run under the number, and
    // keep a margin from the edge.
    fitToWidth(StaticText1, 38 - kVersionMargin);
    StaticText1->move(kVersionMargin, 266);
    StBuild = label("StBuild", "0000", 10, this);
    StBuild->setStyleSheet(QStringLiteral("color: black;"));
    StBuild->setGeometry(38, 266, 80, StaticText1->height());

    BoutonOK = new QPushButton(QStringLiteral("OK"), this);
    BoutonOK->setObjectName(QStringLiteral("BoutonOK"));
    QFont f = BoutonOK->font();
    f.setPointSize(10);
    BoutonOK->setFont(f);
    setDefaultButton(BoutonOK);
    BoutonOK->setGeometry(210, 260, 80, 28);

    connect(BoutonOK, &QPushButton::clicked, this, &WinAPropos::BoutonOK_Action);
}

void WinAPropos::Event_Open()
{
    const Environment &env = Environment::current();
    const QString eol = TextFiles::endOfLine();
    loadHtmlPage(HTMLAPropos,
                 helpPagePath(env.applicationFolder(), env.executableName(), QStringLiteral("apropos.html")),
                 QStringLiteral("Impossible de trouver la page apropos.html : assurez vous qu'elle est bien "
                                "dans le dossier Aide de l'application.")
                     + eol + eol + QStringLiteral("Cliquer sur 'Ok' pour continuer."));
    StBuild->setText(StartupRules::buildText(winMain()->Build));
    StBuild->move(38, StBuild->y());
}

void WinAPropos::BoutonOK_Action()
{
    close();
}
