#pragma once

#include <QMenuBar>

class QAction;
class QMenu;
class VxWindow;

// The program's one menu bar definition: Fichier, Edition, Outils and Aide.
// Each window that carries the bar gets its own copy of the same items, found
// by their names (FileOpen, OptionsQCM...). A chosen item runs the handler that
// the window bound to its name; the standard Edition commands act on the
// focused text field; FileQuit quits the program.
class MenuBarMain : public QMenuBar
{
    Q_OBJECT
public:
    enum class Kind { Ordinary, Separator, Quit, ApplicationMenu };

    struct ItemDef {
        QString menu;     // name of the menu that holds the item
        QString name;
        QString caption;
        QString shortcut; // "Cmd+O"; empty for none
        Kind kind;
        bool autoEnable;
    };

    explicit MenuBarMain(VxWindow *owner);

    static const QList<ItemDef> &definition();

    // Any menu or item by name (menus are found through their title action).
    QAction *item(const QString &name) const;
    QMenu *menu(const QString &name) const;

    // Steps 1 and 2 of menu enabling: items without automatic enabling are
    // disabled, the others enabled where they can act. The window's own
    // event comes after.
    void applyAutomaticEnabling();

    // Pops the Edition menu up for a text field (contextual click).
    static void popupEditMenu(QWidget *field, const QPoint &globalPos);

private:
    bool canAct(const ItemDef &def) const;
    void onTriggered(const QString &name);

    VxWindow *m_owner;
};

// Closes every window but the main window through its close question, then
// quits; stops (and answers false) when a window refuses to close.
bool quitProgram();
