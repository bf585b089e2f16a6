#pragma once

#include "app/Progress.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// Every dialog the program shows goes through here, so that tests can put a
// scripted fake in its place and read back what was asked.

enum class MsgIcon { Default, Note, Caution, Stop };

struct MessageSpec {
    QString text;
    QString title; // empty: no title
    MsgIcon icon = MsgIcon::Default;
};

// The three-button question about unsaved changes; with no alternate
// caption, a question with two buttons.
struct QuestionSpec {
    MsgIcon icon = MsgIcon::Caution;
    QString title;
    QString message;
    QString explanation;
    QString actionButton;    // the default button
    QString alternateButton; // empty: none
    bool showCancel = true;
    QString cancelButton = QStringLiteral("Annuler");
};

enum class Answer { Action, Alternate, Cancel };

// The window of a long task: it shows itself, with a bar and "Annuler", once
// the task has lasted a second, and closes when destroyed.
class ProgressWindow
{
public:
    virtual ~ProgressWindow() = default;
    // Moves the bar; false once the user has cancelled.
    virtual bool advance(qint64 done, qint64 total) = 0;
    // advance() as the Progress that long tasks take.
    Progress progress()
    {
        return [this](qint64 done, qint64 total) { return advance(done, total); };
    }
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual void message(const MessageSpec &request);
    virtual Answer ask(const QuestionSpec &request);
    // Paths, or an empty text when the user cancelled. Filters are file type
    // names joined by ";" ("rtf;text").
    virtual QString openFile(const QString &filter);
    virtual QString saveFile(const QString &defaultName, const QString &filter);
    virtual std::optional<QColor> pickColor(const QColor &initial, const QString &prompt);
    virtual bool pageSetup(QPrinter *printer);
    virtual bool print(QPrinter *printer);
    virtual void beep();
    // The window of a long task, `label` saying what it does.
    virtual std::unique_ptr<ProgressWindow> progress(const QString &label);

    static Dialogs &current();
    // Replaces the dialogs (nullptr restores the real ones); not owned.
    static void setCurrent(Dialogs *dialogs);

    // Shorthands for the common cases.
    static void show(const QString &text, const QString &title = QString(),
                     MsgIcon icon = MsgIcon::Default)
    {
        current().message({text, title, icon});
    }
};
