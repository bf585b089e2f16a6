#pragma once

#include "app/VxWindow.h"
#include "dictation/DictationData.h"

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

// The transcription entry window: one area per text of the pupil's class,
// framed by the overlapping class boxes. Its OK cleans and counts the texts
// and stores them into the dictation data it was handed; "Annuler" and the
// close box store nothing. Return presses OK (outside the areas, which take
// it as a line break); Escape presses nothing.
class WinCreerDICT : public VxWindow
{
    Q_OBJECT
public:
    explicit WinCreerDICT(QWidget *parent = nullptr);

    // The data this window reads when it opens and writes on OK; handed by
    // the action that opens it, before its Open event.
    std::shared_ptr<DictationData> Dictation;

    QGroupBox *GroupBoxCE2 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QGroupBox *GroupBoxCE1 = nullptr;
    QTextEdit *TextPart4 = nullptr;
    QGroupBox *GroupBoxCP = nullptr;
    QLabel *Label5 = nullptr;
    QTextEdit *TextPart1 = nullptr;
    QTextEdit *TextPart3 = nullptr;
    QTextEdit *TextPart2 = nullptr;
    QTextEdit *TextPart5 = nullptr;
    QLabel *Label1 = nullptr;  // "Copie pour la correction"
    QPushButton *ButCont = nullptr; // "OK"
    QPushButton *ButAnnu = nullptr; // "Annuler"
    QLabel *Label10 = nullptr; // the star marker

    // The area of text 1 to 5.
    QTextEdit *textPart(int text) const;
    // What the area holds, no-break spaces kept.
    QString typedText(int text) const;

    void ButCont_Action();
    void ButAnnu_Action();
    void Event_Open() override;
};
