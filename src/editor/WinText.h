#pragma once

#include "app/VxWindow.h"

#include <QColor>
#include <QString>

#include <functional>

class QAction;
class QFont;
class QMenu;
class QPainter;
class QPushButton;
class QTextCharFormat;
class QTextEdit;
class QToolButton;

// The square that shows the text colour; the editor paints it and answers
// its clicks.
class ColorSwatch : public QWidget
{
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget *parent = nullptr);

    QColor swatch = QColor(0, 0, 0); // the colour it was last filled with
    std::function<void(QPainter &, int width, int height)> onPaint;
    std::function<bool()> onMouseDown;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

// The styled-text editor, and the one document window in which every tool
// shows, saves and prints the texts it produces. One instance at a time
// (sharedInstance<WinText>()); closing it forgets the document, the page
// setup and the search state.
class WinText : public VxWindow
{
    Q_OBJECT
public:
    explicit WinText(QWidget *parent = nullptr);

    QTextEdit *TextField = nullptr;
    QToolButton *SizeMenu = nullptr;
    QToolButton *BoldButton = nullptr;
    QToolButton *ItalicButton = nullptr;
    QToolButton *UnderlineButton = nullptr;
    ColorSwatch *ColorButton = nullptr;
    QPushButton *ButtonClose = nullptr;
    QToolButton *FontMenu = nullptr;

    QString Document; // absolute path of the file behind the text; empty for none
    bool TextHasChanged = false;
    QString PageSetup; // text form of the last confirmed page setup; empty for none
    bool IsRtf = false;
    QString FindIt;
    QString ReplaceIt;
    int LastFound = 0;

    // Control handlers.
    void TextField_TextChange();
    void TextField_SelChange();
    bool TextField_MouseDown(const QPoint &globalPos);
    void SizeMenu_Open();
    void SizeMenu_Action(QAction *entry);
    void BoldButton_Action();
    void ItalicButton_Action();
    void UnderlineButton_Action();
    void ColorButton_Paint(QPainter &g, int width, int height);
    bool ColorButton_MouseDown();
    void ButtonClose_Action();
    void FontMenu_Open();
    void FontMenu_Action(QAction *entry);

    // Window events.
    void Event_EnableMenuItems() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Open() override;
    void Event_Close() override {}

    // Menu handlers.
    bool _FileOpen_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FilePrint_Action();
    bool _FileSetup_Action();
    bool _EditFind_Action();
    bool _EditReplace_Action();

    // Saves the document; `name` is the file name that the save dialog
    // offers. The outcome shows in Document, the title and TextHasChanged.
    void SaveFile(const QString &name, bool saveAs);
    // The main window's Open: the editor's Open with the QCM script test;
    // questionTitle titles the unsaved-changes question.
    void OpenFromMain(const QString &questionTitle);
    // One step of find and replace, driven by the find window.
    void Find(const QString &what, const QString &replaceWith);

    // The text colour of the selection, as the field shows it.
    QColor selectionColor() const;

protected:
    int SetFontSizeMenu(int size);
    int SetFontMenu(const QString &name);

private:
    void AddMenuHandlers();
    void openDocument(const QString &questionTitle, bool fromMainWindow);
    // The selection's font as the field shows it (unset properties come
    // from the document's default font).
    QFont selectionFont() const;
    // The family the selection shows in, as the font menu names it.
    QString selectionFamily() const;
    void applyToSelection(const QTextCharFormat &format);
    void setSwatch(const QColor &color);
    void scrollToLineOf(int position);

    QMenu *m_sizeList = nullptr;
    QMenu *m_fontList = nullptr;
};
