// The application shell as a user meets it: start-up states of the main
// window, its toolbar and menus, the stopwatch, help and About windows.
#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "app/StartupRules.h"
#include "app/TextFiles.h"
#include "app/ToolbarIcons.h"
#include "app/ToolbarMain.h"
#include "app/WinAPropos.h"
#include "app/WinAide.h"
#include "app/WinChrono.h"
#include "app/WinMain.h"
#include "editor/WinText.h"
#include "qcm/WinCreer.h"
#include "qcm/WinCreerListe.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <memory>

// Each test gets a fresh fixture from init. The tests read the fixture's dialogs object to see
// which messages, open filters and save names were asked for.
class TestShellWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;

    // Writes the list file as raw bytes with CRLF line ends. Start-up must decode these bytes into
    // the text compared in the start-up test.
    void putPhonetique() { GuiTest::writeFile(m_fx->dir.filePath("phonétique.txt"), "@d\xe9j\xe0\r\nd\xe9j\xe0\r\n"); }
    // Both help pages, so that neither the help window nor the About window reports a missing
    // page.
    void putHelp()
    {
        GuiTest::writeFile(m_fx->dir.filePath("Aide/index.html"), "<html><body><h1>Aide</h1></body></html>");
        GuiTest::writeFile(m_fx->dir.filePath("Aide/apropos.html"), "<html><body><p>Vernalix</p></body></html>");
    }
    // Finds an item of the main window's menu bar by its object name.
    QAction *menu(const char *name) { return GuiTest::menuItem(winMain(), QString::fromUtf8(name)); }
    ToolbarMain *toolbar() { return winMain()->ToolbarMain1; }

private slots:
    // A new fixture per test, so that files, executable names and recorded dialogs never carry
    // over from one test to the next.
    void init()
    {
        m_fx = std::make_unique<GuiFixture>();
    }

    void cleanup()
    {
        // Destroys the fixture before the next test's init builds a new one.
        m_fx.reset();
    }

    void startUpLoadsTheListAndLeavesDocumentItemsDisabled()
    {
        putPhonetique();
        WinMain *w = winMain();
        // With the list present, the build is read as 1010 and no message is given.
        QCOMPARE(w->Build, 1010);
        QCOMPARE(w->ListePhon, QStringLiteral("@déjà\r\ndéjà\r\n"));
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        QCOMPARE(w->y(), 128);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vernalix"));
        // The main window has no close, minimise or maximise button.
        for (const Qt::WindowType box : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                         Qt::WindowMaximizeButtonHint})
            QVERIFY(!(w->windowFlags() & box));

        const QList<QAction *> items = toolbar()->actions();
        QStringList names, captions;
        for (QAction *a : items) {
            names << a->objectName();
            captions << a->text();
            // At start-up only Open, Save and Printer are disabled. Every other action is enabled,
            // including the two items captioned "Sans_titre" between the groups.
            const bool documentItem = a == toolbar()->ToolOpen || a == toolbar()->ToolSave
                                   || a == toolbar()->ToolPrinter;
            QCOMPARE(a->isEnabled(), !documentItem);
        }
        QCOMPARE(names, QStringList({"ToolCalepin", "ToolOpen", "ToolSave", "ToolPrinter", "ToolItem4", "ToolQCM",
                                     "ToolZERI", "ToolAge", "ToolChrono", "ToolItem5", "ToolAide"}));
        QCOMPARE(captions, QStringList({"Editeur", "Ouvrir", "Sauver", "Imprimer", "Sans_titre", "QCM", "Dictée",
                                        "Age", "Chrono", "Sans_titre", "Aide"}));
        QCOMPARE(toolbar()->ToolAge->toolTip(), QStringLiteral("Calculer un âge"));
        QCOMPARE(toolbar()->ToolChrono->toolTip(), QStringLiteral("Chronomètre"));
        QCOMPARE(toolbar()->ToolAide->toolTip(), QStringLiteral("Aide en ligne"));

        // Menus are recomputed here. With a list loaded, the dictation's menu item and its button
        // are both enabled.
        w->updateMenus();
        QVERIFY(menu("OptionsZOZID")->isEnabled());
        QVERIFY(toolbar()->ToolZERI->isEnabled());
    }

    void missingListIsSaidOnceAndDisablesTheDictationUntilAListIsLoaded()
    {
        WinMain *w = winMain();
        // With no list file, exactly one message is given, and it has no title.
        QCOMPARE(m_fx->dialogs.messageTexts(), QStringList({StartupRules::messagePhonetiqueMissing()}));
        QVERIFY(m_fx->dialogs.messages[0].title.isEmpty());
        // The build is still 1010, so reading it does not depend on the list.
        QCOMPARE(w->Build, 1010);
        w->updateMenus();
        QVERIFY(!menu("OptionsZOZID")->isEnabled());
        QVERIFY(!toolbar()->ToolZERI->isEnabled());

        // A list loaded later (the dictation's "Liste") brings both back.
        w->ListePhon = QStringLiteral("@a\r\n");
        // Enablement is decided from ListePhon at each updateMenus call, not only at start-up.
        w->updateMenus();
        QVERIFY(menu("OptionsZOZID")->isEnabled());
        QVERIFY(toolbar()->ToolZERI->isEnabled());
    }

    void debugRunWithoutCounterShowsBuildZeroInAbout()
    {
        putPhonetique();
        putHelp();
        // With this executable name, start-up leaves the build at 0 and the list empty, even
        // though the list file exists. The only message is the one about the missing counter.
        m_fx->env.exeName = QStringLiteral("Vernalix.debug");
        WinMain *w = winMain();
        QCOMPARE(w->Build, 0);
        QVERIFY(w->ListePhon.isEmpty());
        QCOMPARE(m_fx->dialogs.messageTexts(), QStringList({StartupRules::messageCompteMissing()}));

        QVERIFY(GuiTest::triggerMenu(w, "AideAbout"));
        // The callback checks the open About window: build 0 is padded to four digits.
        GuiTest::drive<WinAPropos>([](WinAPropos *about) {
            QCOMPARE(about->StBuild->text(), QStringLiteral("0000"));
            about->BoutonOK->click();
        });
        // OK destroys the About window; hiding it would not be enough.
        QVERIFY(existingInstance<WinAPropos>() == nullptr);
    }

    void buttonsWithoutHelpTagNeverShowATooltip()
    {
        putPhonetique();
        ToolbarMain *bar = toolbar();
        // Enabling and disabling the document buttons changes their actions,
        // which must not bring the caption back as a tooltip.
        for (const bool enabled : {true, false}) {
            bar->ToolOpen->setEnabled(enabled);
            bar->ToolSave->setEnabled(enabled);
            bar->ToolPrinter->setEnabled(enabled);
        }
        // An empty tip means the button must show no tooltip at all. The tooltips are read from
        // the toolbar's buttons, which are what the user hovers over.
        const struct {
            QAction *item;
            const char *tip;
        } cases[] = {{bar->ToolCalepin, ""}, {bar->ToolOpen, ""},        {bar->ToolSave, ""},
                     {bar->ToolPrinter, ""}, {bar->ToolQCM, ""},         {bar->ToolZERI, ""},
                     {bar->ToolAge, "Calculer un âge"}, {bar->ToolChrono, "Chronomètre"},
                     {bar->ToolAide, "Aide en ligne"}};
        for (const auto &c : cases) {
            QWidget *button = bar->widgetForAction(c.item);
            QVERIFY(button);
            QCOMPARE(button->toolTip(), QString::fromUtf8(c.tip));
        }
    }

    void toolbarPictureIsReadUntilOneLoadSucceedsThenKept()
    {
        QPixmap pic;
        // A null pixmap here means nothing was loaded, and pic stays free to load later.
        QVERIFY(ToolbarIcons::loadInto(pic, QStringLiteral("Dictée.png")).isNull()); // no resources folder

        // From here on, the resources folder points inside the fixture's folder.
        m_fx->env.resources = m_fx->dir.filePath("Resources");
        QDir().mkpath(m_fx->env.resources);
        QVERIFY(ToolbarIcons::loadInto(pic, QStringLiteral("Dictée.png")).isNull()); // no file yet

        const QString file = m_fx->env.resources + QStringLiteral("/Dictée.png");
        GuiTest::writeFile(file, "not a picture");
        QVERIFY(ToolbarIcons::loadInto(pic, QStringLiteral("Dictée.png")).isNull()); // unreadable

        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(file, "PNG"));
        // The first successful load is kept in pic.
        const QPixmap loaded = ToolbarIcons::loadInto(pic, QStringLiteral("Dictée.png"));
        QVERIFY(!loaded.isNull());

        // Once loaded, the file is not read again.
        QVERIFY(QFile::remove(file));
        // The same cacheKey shows that the kept pixmap was returned: the file, now deleted, was
        // not read again.
        QCOMPARE(ToolbarIcons::loadInto(pic, QStringLiteral("Dictée.png")).cacheKey(), loaded.cacheKey());
    }

    void shortcutsActOnlyWhereTheirItemIsEnabledAtTheKeyPress()
    {
        putPhonetique();
        WinMain *w = winMain();
        // Shortcuts only reach an active window, so each key press is made after activation has
        // been confirmed.
        auto activateMain = [w] {
            w->activateWindow();
            return QTest::qWaitForWindowActive(w);
        };

        // Editor closed: the File items are disabled, their shortcuts do nothing.
        QVERIFY(activateMain());
        QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        // Neither shortcut led to a dialog request.
        QVERIFY(m_fx->dialogs.openFilters.isEmpty());
        QVERIFY(m_fx->dialogs.saveNames.isEmpty());

        // Editor open, its text changed after the last menu update: Cmd+S in
        // the main window still saves the editor's document.
        WinText *editor = sharedInstance<WinText>();
        QVERIFY(activateMain());
        editor->TextHasChanged = false;
        w->updateMenus();
        // The last menu update saw no change, so Save is shown disabled. The shortcut pressed next
        // must still save, because the change is made before the key press.
        QVERIFY(!menu("FileSave")->isEnabled());
        editor->TextHasChanged = true;
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        // The editor's title is the name offered for saving.
        QCOMPARE(m_fx->dialogs.saveNames, QStringList({editor->windowTitle()}));

        // Editor closed while its File items were last shown enabled.
        w->updateMenus();
        // The items were last shown enabled. After the editor closes, Ctrl+O must open nothing and
        // must not bring the editor back.
        QVERIFY(menu("FileOpen")->isEnabled());
        editor->TextHasChanged = false;
        editor->close();
        QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(m_fx->dialogs.openFilters.isEmpty());
        QVERIFY(existingInstance<WinText>() == nullptr);
    }

    void menuBarReadsAsDefinedAndEveryNameIsFound()
    {
        putPhonetique();
        MenuBarMain *bar = winMain()->menuBarMain();
        QStringList fichier;
        // Separators are written as "-" so that the list compares with the menu's layout.
        for (QAction *a : bar->menu("FichierMenu")->actions())
            fichier << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(fichier, QStringList({"Ouvrir...", "-", "Sauvegarder sous...", "Sauvegarder", "-",
                                       "Mise en page...", "Imprimer...", "-", "Quitter"}));
        QStringList titles;
        for (QAction *a : bar->actions())
            titles << a->text();
        QCOMPARE(titles, QStringList({"&Fichier", "&Edition", "&Outils", "Aide"}));

        // Every name in the definition must be found in the bar, and no name may appear twice.
        QSet<QString> seen;
        for (const MenuBarMain::ItemDef &def : MenuBarMain::definition()) {
            QVERIFY2(bar->item(def.name), qPrintable(def.name));
            QVERIFY2(!seen.contains(def.name), qPrintable(def.name));
            seen.insert(def.name);
        }
        QCOMPARE(bar->item("FileOpen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(bar->item("EditReplace")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        // Save As has no shortcut.
        QVERIFY(bar->item("FileSaveAs")->shortcut().isEmpty());
    }

    // The Outils and Aide items act through the main window's handlers:
    // elsewhere they are shown disabled rather than doing nothing.
    void toolAndHelpItemsAreUsableInTheMainWindowOnly()
    {
        putPhonetique();
        // Items that must be enabled only in the main window.
        const char *tools[] = {"OptionsQCM",       "OptionsZOZID",    "OptionsEditeur", "OptionsChrono",
                               "OptionsCalculAge", "AideAideenligne", "AideAbout"};
        // Items enabled in every window.
        const char *everywhere[] = {"FichierMenu", "EditMenu", "MenuOptions", "AideMenu", "FileQuit", "EditCopy"};
        const struct {
            const char *what;
            VxWindow *window;
            bool usable;
        } cases[] = {
            {"main window", winMain(), true},
            {"editor", sharedInstance<WinText>(), false},
            {"wizard", sharedInstance<WinCreer>(), false},
            {"wizard item", sharedInstance<WinCreerListe>(), false},
        };
        for (const auto &c : cases) {
            // Each window recomputes its own menus before they are checked.
            c.window->updateMenus();
            for (const char *name : tools)
                QVERIFY2(GuiTest::menuItem(c.window, name)->isEnabled() == c.usable,
                         qPrintable(QStringLiteral("%1 in the %2").arg(QLatin1String(name), QLatin1String(c.what))));
            for (const char *name : everywhere)
                QVERIFY2(GuiTest::menuItem(c.window, name)->isEnabled(),
                         qPrintable(QStringLiteral("%1 in the %2").arg(QLatin1String(name), QLatin1String(c.what))));
        }
    }

    void fileItemsFollowTheEditor()
    {
        putPhonetique();
        WinMain *w = winMain();
        const char *files[] = {"FileOpen", "FileSaveAs", "FileSave", "FileSetup", "FilePrint"};
        w->updateMenus();
        for (const char *name : files)
            QVERIFY2(!menu(name)->isEnabled(), name);
        QVERIFY(menu("FileQuit")->isEnabled());
        // Find stays disabled in the main window, with or without an editor.
        QVERIFY(!menu("EditFind")->isEnabled());

        WinText *editor = sharedInstance<WinText>();
        QVERIFY(w->HasEdit);
        editor->TextHasChanged = false;
        w->updateMenus();
        // With the editor open and unchanged, every File item except Save is enabled. Save follows
        // TextHasChanged at the next update.
        for (const char *name : files)
            QCOMPARE(menu(name)->isEnabled(), QByteArray(name) != "FileSave");
        editor->TextHasChanged = true;
        w->updateMenus();
        QVERIFY(menu("FileSave")->isEnabled());
        QVERIFY(!menu("EditFind")->isEnabled());

        editor->TextHasChanged = false;
        editor->close();
        // Closing the editor clears HasEdit, and the File items are disabled again.
        QVERIFY(!w->HasEdit);
        w->updateMenus();
        for (const char *name : files)
            QVERIFY2(!menu(name)->isEnabled(), name);
    }

    void editorItemsEnableTheDocumentButtons()
    {
        putPhonetique();
        WinMain *w = winMain();
        // Outils > Editeur... enables Ouvrir and Sauver, not Imprimer.
        QVERIFY(GuiTest::triggerMenu(w, "OptionsEditeur"));
        GuiTest::drive<WinText>([this](WinText *) {
            QVERIFY(toolbar()->ToolOpen->isEnabled());
            QVERIFY(toolbar()->ToolSave->isEnabled());
            QVERIFY(!toolbar()->ToolPrinter->isEnabled());
        });
        QVERIFY(!toolbar()->ToolOpen->isEnabled());

        // Opening the editor from the notepad button also enables Printer.
        toolbar()->ToolCalepin->trigger();
        GuiTest::drive<WinText>([this](WinText *) {
            QVERIFY(toolbar()->ToolOpen->isEnabled());
            QVERIFY(toolbar()->ToolSave->isEnabled());
            QVERIFY(toolbar()->ToolPrinter->isEnabled());
        });
        QVERIFY(!toolbar()->ToolPrinter->isEnabled());
    }

    void toolbarDispatchIgnoresCaseAndSeparators()
    {
        putPhonetique();
        WinMain *w = winMain();
        QAction lower(QStringLiteral("x"));
        lower.setObjectName(QStringLiteral("toolchrono"));
        // An action named in lower case still opens the stopwatch, so names are matched without
        // regard to case.
        w->ToolbarMain1_Action(&lower);
        GuiTest::drive<WinChrono>([](WinChrono *chrono) { chrono->BoutonFermer->click(); });
        QVERIFY(existingInstance<WinChrono>() == nullptr);

        // A separator opens nothing and does not wait.
        w->ToolbarMain1_Action(toolbar()->ToolItem4);
        // A null action is ignored like a separator.
        w->ToolbarMain1_Action(nullptr);
        QVERIFY(existingInstance<WinChrono>() == nullptr);
    }

    void stopwatchCountsOnlyWhileStarted()
    {
        WinChrono *c = sharedInstance<WinChrono>();
        QVERIFY(c->isVisible());
        // The timer ticks every second from the moment the window opens. Ticks count only between
        // Start and Stop.
        QVERIFY(c->Timer1->isActive());
        QCOMPARE(c->Timer1->interval(), 1000);
        auto shown = [c] {
            return c->StaticHeures->text() + ":" + c->StaticMinutes->text() + ":" + c->StaticSecondes->text();
        };
        QCOMPARE(shown(), QStringLiteral("00:00:00"));
        // A tick before Start leaves the count at 0.
        c->Timer1_Action();
        QCOMPARE(c->chrono, 0);

        c->BoutonStart->click();
        c->Timer1_Action();
        c->Timer1_Action();
        c->BoutonStop->click();
        c->Timer1_Action();
        // Two ticks while started and one after Stop show 2 seconds.
        QCOMPARE(shown(), QStringLiteral("00:00:02"));
        c->BoutonStart->click();
        c->Timer1_Action();
        // Stop does not reset: restarting goes on from 2 to 3.
        QCOMPARE(c->chrono, 3);

        // A caller's values are the count from then on.
        c->heures = 0;
        c->minutes = 59;
        c->chrono = 59;
        c->hide();
        c->Timer1_Action();
        // From 0 h 59 min 59 s, one tick gives 60 s, which carries to minute 60 and then to hour
        // 1. A hidden stopwatch still counts.
        QCOMPARE(shown(), QStringLiteral("01:00:00"));

        c->BoutonReset->click();
        // Reset stops the count and sets it to zero, so the next tick adds nothing.
        QVERIFY(!c->start);
        QCOMPARE(shown(), QStringLiteral("00:00:00"));
        c->Timer1_Action();
        QCOMPARE(c->chrono, 0);

        c->BoutonStart->click();
        c->Timer1_Action();
        // Fermer destroys the window. The next sharedInstance builds a new one with zero counts,
        // stopped.
        c->BoutonFermer->click();
        WinChrono *fresh = sharedInstance<WinChrono>();
        QVERIFY(fresh != c);
        QCOMPARE(fresh->chrono + fresh->minutes + fresh->heures, 0);
        QVERIFY(!fresh->start);
    }

    void helpShowsItsPageOrSaysWhereItIsMissing()
    {
        putHelp();
        WinAide *help = sharedInstance<WinAide>();
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        // The window's title, with no space before the dash.
        QCOMPARE(help->windowTitle(), QStringLiteral("Vernalix- Aide"));
        QVERIFY(help->HTML->toPlainText().contains(QStringLiteral("Aide")));
        // The button destroys the help window.
        help->PushButton1->click();
        QVERIFY(existingInstance<WinAide>() == nullptr);

        QFile::remove(m_fx->dir.filePath("Aide/index.html"));
        // With the page gone, the window still opens, with an empty page and a single message. Its
        // text has two line ends, from TextFiles::endOfLine, before the "Cliquer" sentence.
        help = sharedInstance<WinAide>();
        const QString eol = TextFiles::endOfLine();
        QCOMPARE(m_fx->dialogs.messageTexts(),
                 QStringList({"Impossible de trouver index.html : assurez vous que le le dossier Aide se trouve "
                              "bien dans le répertoire de l'application."
                              + eol + eol + "Cliquer sur 'Ok' pour continuer."}));
        QVERIFY(help->HTML->toPlainText().isEmpty());
    }

    void helpPagesComeFromTheDevelopmentTreeOnlyForTheDebugExecutable()
    {
        putHelp();
        // With this executable name, the page comes from outside the fixture's folder but is still
        // an index.html.
        m_fx->env.exeName = QStringLiteral("DEBUGVERNALIX.EXE");
        WinAide *help = sharedInstance<WinAide>();
        QVERIFY(!help->gFolder.startsWith(m_fx->dir.path()));
        QVERIFY(help->gFolder.endsWith(QStringLiteral("/index.html")));
        // Closed so that the next sharedInstance builds a window that reads the new executable
        // name.
        help->close();

        m_fx->env.exeName = QStringLiteral("Vernalix.debug");
        help = sharedInstance<WinAide>();
        // With this name, the page is the fixture's own Aide/index.html.
        QCOMPARE(help->gFolder, m_fx->dir.filePath("Aide/index.html"));
    }

    void aboutShowsTheBuildPaddedEvenWithoutItsPage()
    {
        putPhonetique();
        const struct {
            int build;
            const char *text;
        } cases[] = {{1010, "1010"}, {7, "0007"}, {12345, "12345"}};
        for (const auto &c : cases) {
            winMain()->Build = c.build;
            WinAPropos *about = sharedInstance<WinAPropos>();
            QCOMPARE(about->StBuild->text(), QLatin1String(c.text));
            // The build label stays at x 38 whatever the number's length.
            QCOMPARE(about->StBuild->x(), 38);
            QCOMPARE(about->StaticText1->text(), QStringLiteral("V2.00."));
            about->BoutonOK->click();
        }
        const QString eol = TextFiles::endOfLine();
        const QString missing = "Impossible de trouver la page apropos.html : assurez vous qu'elle est bien dans "
                                "le dossier Aide de l'application."
                              + eol + eol + "Cliquer sur 'Ok' pour continuer.";
        // The page is missing each time; the box is plain, untitled.
        QCOMPARE(m_fx->dialogs.messageTexts(), QStringList({missing, missing, missing}));
        QVERIFY(m_fx->dialogs.messages[0].title.isEmpty());
    }

    void aboutReadsAsOneVersionAndClosesOnReturn()
    {
        putPhonetique();
        putHelp();
        WinAPropos *about = sharedInstance<WinAPropos>();
        // "V2.00." ends where the build number starts, whatever the font,
        // and does not touch the window's edge.
        QCOMPARE(about->StBuild->x(), 38);
        const QLabel *version = about->StaticText1;
        // The version label starts at least 4 px from the window's edge. Its text ends at or
        // before x 38, where the build starts, and the label is wide enough to show the whole
        // text.
        QVERIFY(version->x() >= 4);
        QVERIFY(version->x() + version->fontMetrics().horizontalAdvance(version->text()) <= 38);
        QVERIFY(version->width() >= version->fontMetrics().horizontalAdvance(version->text()));

        // Return presses OK even with the focus in the page.
        // No title, as the message boxes have none (an empty one would show
        // the program's name).
        QCOMPARE(about->windowTitle(), QStringLiteral(" "));

        about->HTMLAPropos->setFocus();
        // Return is sent to the page itself. It must still reach OK, which destroys the window.
        QTest::keyClick(about->HTMLAPropos, Qt::Key_Return);
        QVERIFY(existingInstance<WinAPropos>() == nullptr);
    }
};

// QTEST_MAIN builds the application object and runs every slot in order, calling init and cleanup
// around each test.
QTEST_MAIN(TestShellWindows)
#include "test_shell_windows.moc"
