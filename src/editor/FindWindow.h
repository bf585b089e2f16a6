#pragma once

#include "app/VxWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class WinText;

// "Chercher et Remplacer": one step of search (or search and replace) on the
// editor, then it closes. Shown without waiting; one instance at a time.
class FindWindow : public VxWindow
{
    Q_OBJECT
public:
    explicit FindWindow(QWidget *parent = nullptr);

    QTabWidget *TabPanel1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLineEdit *FindText = nullptr;
    QPushButton *FindButton = nullptr;
    QPushButton *CancelFind = nullptr;
    QLabel *StaticText2 = nullptr;
    QLineEdit *SearchText = nullptr;
    QLabel *StaticText3 = nullptr;
    QLineEdit *ReplaceText = nullptr;
    QPushButton *ReplaceButton = nullptr;
    QPushButton *CancelReplace = nullptr;

    // Shows the window in front, ready for the search to be typed into the
    // tab it shows: the editor's "Chercher..." and "Remplacer...".
    void bringToFront();

    void Event_Open() override;
    void TabPanel1_Change();
    void FindText_TextChange();
    void SearchText_TextChange();
    void FindButton_Action();
    void ReplaceButton_Action();
    void CancelFind_Action();
    void CancelReplace_Action();

private:
    // The editor the window acts on; none once the editor has closed.
    WinText *editor() const;
    // The search field of the tab shown takes the focus, its text selected,
    // so that typing replaces it and Return presses the tab's button.
    void focusSearchField();
    void closeAndReturnTo(WinText *editor);
};
