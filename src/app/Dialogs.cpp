#include "Dialogs.h"

#include "FileTypes.h"
#include "ShowAndWait.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>

namespace {

Dialogs *g_override = nullptr;

QMessageBox::Icon toQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Note: return QMessageBox::Information;
    case MsgIcon::Caution: return QMessageBox::Warning;
    case MsgIcon::Stop: return QMessageBox::Critical;
    case MsgIcon::Default: break;
    }
    return QMessageBox::NoIcon;
}

QWidget *parentWindow()
{
    return QApplication::activeWindow();
}

// The extension of the type a name filter of the dialog stands for; the
// filter of all the types together stands for the first of them.
QString extensionOf(const QString &filter, const QString &chosenFilter)
{
    for (const QString &name : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList described = FileTypes1::dialogFilters(name);
        if (!described.isEmpty() && described.first() == chosenFilter)
            return FileTypes1::firstExtension(name);
    }
    return FileTypes1::firstExtension(filter);
}

// Modal to the whole program, so that nothing acts on the document while the
// task runs; the bar moving keeps every window drawn, but lets no waiting
// handler go on under the task.
class ProgressDialogWindow : public ProgressWindow
{
public:
    explicit ProgressDialogWindow(const QString &label)
        : m_dialog(QString(), QStringLiteral("Annuler"), 0, 1000, parentWindow())
    {
        m_dialog.setObjectName(QStringLiteral("ProgressDialog"));
        // The label names a file: as written.
        auto *shown = new QLabel;
        shown->setTextFormat(Qt::PlainText);
        shown->setText(label);
        m_dialog.setLabel(shown);
        m_dialog.setWindowTitle(QStringLiteral(" "));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setMinimumDuration(1000);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }

    bool advance(qint64 done, qint64 total) override
    {
        const int value = total > 0 ? int(1000 * qBound<qint64>(0, done, total) / total) : 0;
        // The last step is left to the end of the task, which may still run.
        m_dialog.setValue(qMin(value, 999));
        return !m_dialog.wasCanceled();
    }

private:
    HoldResumes m_hold;
    QProgressDialog m_dialog;
};

} // namespace

// Each modal dialog runs its own event loop over the code that asked: no
// waiting handler goes on inside it (HoldResumes), whatever window it would
// close.
void Dialogs::message(const MessageSpec &request)
{
    const HoldResumes hold;
    QMessageBox box(parentWindow());
    box.setIcon(toQt(request.icon));
    box.setWindowTitle(request.title.isEmpty() ? QStringLiteral(" ") : request.title);
    // Messages quote lines of files and names typed by the user: as written.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Answer Dialogs::ask(const QuestionSpec &request)
{
    const HoldResumes hold;
    QMessageBox box(parentWindow());
    box.setIcon(toQt(request.icon));
    box.setWindowTitle(request.title.isEmpty() ? QStringLiteral(" ") : request.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(request.message);
    box.setInformativeText(request.explanation);
    QPushButton *action = box.addButton(request.actionButton, QMessageBox::AcceptRole);
    QPushButton *cancel = nullptr;
    if (request.showCancel)
        cancel = box.addButton(request.cancelButton, QMessageBox::RejectRole);
    QPushButton *alternate = request.alternateButton.isEmpty()
        ? nullptr
        : box.addButton(request.alternateButton, QMessageBox::DestructiveRole);
    box.setDefaultButton(action);
    // Escape answers "Annuler" when it is offered and nothing otherwise: with
    // no reject button the box has no escape button and cannot be closed.
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == action)
        return Answer::Action;
    if (alternate && box.clickedButton() == alternate)
        return Answer::Alternate;
    // Only the cancel button is left; with none offered the box cannot end
    // otherwise, unless the whole program is being torn down: then the
    // question counts as "Continuer".
    return cancel ? Answer::Cancel : Answer::Alternate;
}

QString Dialogs::openFile(const QString &filter)
{
    const HoldResumes hold;
    return QFileDialog::getOpenFileName(parentWindow(), QString(), QString(),
                                        FileTypes1::dialogFilters(filter).join(QStringLiteral(";;")));
}

QString Dialogs::saveFile(const QString &defaultName, const QString &filter)
{
    const HoldResumes hold;
    QFileDialog dialog(parentWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(FileTypes1::dialogFilters(filter));
    dialog.selectFile(defaultName);
    // The dialog gives a bare name the chosen type's extension itself, so
    // that it asks before replacing a file of the name it returns. Set after
    // the name: the dialog would otherwise select the file of the first
    // type's extension in its list and keep it when another type is chosen.
    const auto suffixFor = [&](const QString &chosenFilter) {
        dialog.setDefaultSuffix(extensionOf(filter, chosenFilter).mid(1));
    };
    suffixFor(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString path = dialog.selectedFiles().value(0);
    // A dialog of the system may hand a bare name back as typed.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + extensionOf(filter, dialog.selectedNameFilter());
}

std::optional<QColor> Dialogs::pickColor(const QColor &initial, const QString &prompt)
{
    const HoldResumes hold;
    const QColor c = QColorDialog::getColor(initial, parentWindow(), prompt);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

bool Dialogs::pageSetup(QPrinter *printer)
{
    const HoldResumes hold;
    QPageSetupDialog dialog(printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool Dialogs::print(QPrinter *printer)
{
    const HoldResumes hold;
    QPrintDialog dialog(printer, parentWindow());
    return dialog.exec() == QDialog::Accepted;
}

void Dialogs::beep()
{
    QApplication::beep();
}

std::unique_ptr<ProgressWindow> Dialogs::progress(const QString &label)
{
    return std::make_unique<ProgressDialogWindow>(label);
}

Dialogs &Dialogs::current()
{
    static Dialogs real;
    return g_override ? *g_override : real;
}

void Dialogs::setCurrent(Dialogs *dialogs)
{
    g_override = dialogs;
}
