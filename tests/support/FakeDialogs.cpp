/*
 * Stands in for the program's dialogs in tests: each request is appended to a public list, and the
 * reply comes from the matching queue the test filled, or a cancel-like default once that queue is
 * empty. Progress windows share this object's step counter, so cancelling is counted over all of
 * them.
 */
#include "FakeDialogs.h"

namespace {

class FakeProgress : public ProgressWindow
{
public:
    explicit FakeProgress(FakeDialogs &dialogs) : m_dialogs(dialogs) {}

    bool advance(qint64, qint64) override
    {
        // Post-increment numbers calls from 0; with cancelProgressAtStep 2, steps 0 and 1 return
        // true and step 2 and every later one return false.
        const int step = m_dialogs.progressSteps++;
        return m_dialogs.cancelProgressAtStep < 0 || step < m_dialogs.cancelProgressAtStep;
    }

private:
    FakeDialogs &m_dialogs;
};

} // namespace

void FakeDialogs::message(const MessageSpec &request)
{
    messages << request;
    if (onMessage)
        onMessage(request);
}

Answer FakeDialogs::ask(const QuestionSpec &request)
{
    questions << request;
    if (onQuestion)
        onQuestion(request);
    if (!answers.isEmpty())
        return answers.dequeue();
    // The default picks the alternate button when there is one, otherwise Cancel.
    return request.alternateButton.isEmpty() ? Answer::Cancel : Answer::Alternate;
}

QString FakeDialogs::openFile(const QString &filter)
{
    openFilters << filter;
    return openFiles.isEmpty() ? QString() : openFiles.dequeue();
}

QString FakeDialogs::saveFile(const QString &defaultName, const QString &filter)
{
    saveNames << defaultName;
    saveFilters << filter;
    return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
}

std::optional<QColor> FakeDialogs::pickColor(const QColor &, const QString &prompt)
{
    colorPrompts << prompt;
    if (colors.isEmpty())
        return std::nullopt;
    return colors.dequeue();
}

bool FakeDialogs::pageSetup(QPrinter *)
{
    ++pageSetups;
    return acceptPageSetup;
}

bool FakeDialogs::print(QPrinter *printer)
{
    ++prints;
    if (onPrint)
        onPrint(printer);
    return acceptPrint;
}

QStringList FakeDialogs::messageTexts() const
{
    QStringList out;
    for (const MessageSpec &m : messages)
        out << m.text;
    return out;
}

std::unique_ptr<ProgressWindow> FakeDialogs::progress(const QString &label)
{
    progressLabels << label;
    // The window keeps a reference to this fake, so it must be destroyed first.
    return std::make_unique<FakeProgress>(*this);
}
