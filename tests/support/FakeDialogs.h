#pragma once

#include "app/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

// Records every dialog the program asks for and answers from scripts queued
// by the test. With nothing queued: questions answer Alternate ("Continuer"),
// or Cancel when they have no alternate button; file dialogs are cancelled,
// the colour picker and printing dialogs too.
class FakeDialogs : public Dialogs
{
public:
    FakeDialogs() { Dialogs::setCurrent(this); }
    ~FakeDialogs() override { Dialogs::setCurrent(nullptr); }

    QList<MessageSpec> messages;
    QList<QuestionSpec> questions;
    QStringList openFilters;
    QStringList saveNames;
    QStringList saveFilters;
    QStringList colorPrompts;
    int beeps = 0;
    int pageSetups = 0;
    int prints = 0;
    QStringList progressLabels;
    int progressSteps = 0; // calls of advance(), over every progress window

    QQueue<Answer> answers;
    QQueue<QString> openFiles;
    QQueue<QString> saveFiles;
    QQueue<QColor> colors;
    bool acceptPageSetup = false;
    bool acceptPrint = false;
    // The progress step at which the user presses "Annuler" (counted over
    // every progress window, from 0); -1 never.
    int cancelProgressAtStep = -1;
    // Runs when a message is shown (to check what the windows look like then).
    std::function<void(const MessageSpec &)> onMessage;
    // Runs when a question is asked, before it is answered.
    std::function<void(const QuestionSpec &)> onQuestion;
    // Runs when the print dialog is shown: the test may set up the printer
    // (for instance to print into a PDF file).
    std::function<void(QPrinter *)> onPrint;

    void message(const MessageSpec &request) override;
    Answer ask(const QuestionSpec &request) override;
    QString openFile(const QString &filter) override;
    QString saveFile(const QString &defaultName, const QString &filter) override;
    std::optional<QColor> pickColor(const QColor &initial, const QString &prompt) override;
    bool pageSetup(QPrinter *printer) override;
    bool print(QPrinter *printer) override;
    void beep() override { ++beeps; }
    std::unique_ptr<ProgressWindow> progress(const QString &label) override;

    QStringList messageTexts() const;
};
