#include "WinChargeQCM.h"

#include "app/AsWritten.h"
#include "app/Dialogs.h"
#include "app/ElidedLabel.h"
#include "app/Placement.h"
#include "app/SharedInstance.h"
#include "app/ShowAndWait.h"
#include "app/TextFiles.h"
#include "app/TextSaveQuestion.h"
#include "app/WinChrono.h"
#include "app/WinMain.h"
#include "editor/DocumentHandOver.h"
#include "pupil/WinIdent.h"
#include "qcm/Passation.h"
#include "qcm/PassationSheet.h"
#include "qcm/ResultsExport.h"
#include "qcm/ResultsReport.h"
#include "qcm/ScriptReader.h"
#include "qcm/WinCreer.h"
#include "qcm/WinLanceQCM.h"
#include "qcm/WizardFirstStep.h"
#include "qcm/WizardRun.h"
#include "qcm/WizardValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

const QString kIncomplete = QStringLiteral(
    "Le QCM actif n'est pas complet : chargez un script valide avant de lancer une passation.");

QLabel *label(const char *name, const QString &text, const QRect &at, QWidget *parent)
{
    auto *l = placed(new QLabel(text, parent), name, at.x(), at.y(), at.width(), at.height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// A bare box: its own caption does not fit its 14 pixels, so the label
// beside it names it. A click on that label does not tick the box.
QCheckBox *option(const char *name, int left, int top, const QString &shownAs, QWidget *parent)
{
    auto *box = placed(new QCheckBox(QStringLiteral("Sans_titre"), parent), name, left, top, 14, 14);
    box->setAccessibleName(shownAs);
    QFont f = box->font();
    f.setPointSize(10);
    box->setFont(f);
    return box;
}

// The QCM's title and comment: bold, centred, one line, dark red, size 10;
// a text too long for the line ends in "…".
QLabel *qcmLine(const char *name, const QString &text, const QRect &at, QWidget *parent)
{
    auto *l = placed(new ElidedLabel(text, parent), name, at.x(), at.y(), at.width(), at.height());
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(false);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(10);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(146, 0, 18));
    l->setPalette(p);
    return l;
}

} // namespace

WinChargeQCM::WinChargeQCM(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinChargeQCM"));
    setWindowTitle(QStringLiteral("Vernalix : QCM"));
    setFixedFrame(405, 377);

    // The group boxes first, so that the controls drawn over them stay on
    // top; the controls then in the keyboard order, top to bottom.
    GroupBox2 = placed(new QGroupBox(QStringLiteral("Scripts"), this), "GroupBox2", 5, 28, 395, 95);
    GroupBox1 = placed(new QGroupBox(QStringLiteral("QCM Actif"), this), "GroupBox1", 5, 135, 394, 91);
    GroupBox3 = placed(new QGroupBox(QStringLiteral("Passation"), this), "GroupBox3", 5, 238, 395, 76);

    StaticText1 = label("StaticText1", QStringLiteral("Gestion des QCM"), {5, 5, 395, 18}, this);
    StaticText1->setAlignment(Qt::AlignCenter);
    QFont bold = StaticText1->font();
    bold.setBold(true);
    StaticText1->setFont(bold);

    ButCreer = placed(new QPushButton(QStringLiteral("Créer"), this), "ButCreer", 14, 54, 70, 22);
    ButCharger = placed(new QPushButton(QStringLiteral("Charger"), this), "ButCharger", 96, 53, 70, 22);
    CheckFPassation = option("CheckFPassation", 195, 57, QStringLiteral("Feuille de passation"), this);
    StaticText2 = label("StaticText2", QStringLiteral("Feuille de passation"), {221, 54, 153, 20}, this);
    ButEditer = placed(new QPushButton(QStringLiteral("Editer"), this), "ButEditer", 13, 86, 70, 22);

    TitreQCM = qcmLine("TitreQCM", QStringLiteral("Aucun script chargé"), {13, 153, 378, 26}, this);
    CommentQCM = qcmLine("CommentQCM", QString(), {12, 191, 378, 26}, this);

    ButLancer = placed(new QPushButton(QStringLiteral("Lancer"), this), "ButLancer", 14, 265, 70, 22);
    ButExport = placed(new QPushButton(QStringLiteral("Exporter"), this), "ButExport", 96, 265, 70, 22);
    CheckIdent = option("CheckIdent", 195, 261, QStringLiteral("Identité"), this);
    StaticText3 = label("StaticText3", QStringLiteral("Identité"), {221, 258, 74, 20}, this);
    CheckAge = option("CheckAge", 315, 261, QStringLiteral("Age"), this);
    StaticText5 = label("StaticText5", QStringLiteral("Age"), {341, 258, 27, 20}, this);
    CheckChrono = option("CheckChrono", 195, 287, QStringLiteral("Chrono"), this);
    StaticText4 = label("StaticText4", QStringLiteral("Chrono"), {221, 284, 131, 20}, this);

    BotQuit = placed(new QPushButton(QStringLiteral("Fermer"), this), "BotQuit", 315, 335, 76, 22);

    connect(BotQuit, &QPushButton::clicked, this, [this] { BotQuit_Action(); });
    connect(ButCharger, &QPushButton::clicked, this, [this] { ButCharger_Action(); });
    connect(ButCreer, &QPushButton::clicked, this, [this] { ButCreer_Action(); });
    connect(ButEditer, &QPushButton::clicked, this, [this] { ButEditer_Action(); });
    connect(ButLancer, &QPushButton::clicked, this, [this] { ButLancer_Action(); });
    connect(ButExport, &QPushButton::clicked, this, [this] { ButExport_Action(); });

    updateButtons();
}

void WinChargeQCM::Event_Open()
{
    winMain()->QCMIsopened = true;
}

bool WinChargeQCM::Event_CancelClose(bool)
{
    winMain()->QCMIsopened = false;
    return false;
}

void WinChargeQCM::Event_Close()
{
    winMain()->QCMIsopened = false;
    // A passation under way ends with this window: its stopwatch stops and
    // closes, and the window it waits on closes, so nothing more is shown.
    stopStopwatch();
    if (m_runWindow)
        m_runWindow->close();
}

PassationOptions WinChargeQCM::options() const
{
    return {CheckIdent->isChecked(), CheckAge->isChecked(), CheckChrono->isChecked()};
}

void WinChargeQCM::setBusy(bool busy)
{
    m_busy = busy;
    updateButtons();
}

void WinChargeQCM::setEditable()
{
    m_editable = true;
    updateButtons();
}

void WinChargeQCM::updateButtons()
{
    ButCharger->setEnabled(!m_busy);
    ButCreer->setEnabled(!m_busy);
    BotQuit->setEnabled(!m_busy);
    ButEditer->setEnabled(!m_busy && m_editable);
    ButLancer->setEnabled(!m_busy && m_loaded);
    ButExport->setEnabled(!m_busy && m_exportable);
}

void WinChargeQCM::showTitle()
{
    TitreQCM->setText(qcm().titre);
    CommentQCM->setText(qcm().comment);
}

void WinChargeQCM::BotQuit_Action()
{
    close();
}

void WinChargeQCM::takeWizardQcm(const WizardRun &run)
{
    run.commitTo(qcm());
    showTitle();
    setEditable();
}

QCoro::Task<> WinChargeQCM::ButCreer_Action()
{
    qcm().EditionScript = false;
    qcm().IndexEdition = 0;
    qcm().IndexEditNotes = 0;
    co_await openWizard();
}

QCoro::Task<> WinChargeQCM::ButEditer_Action()
{
    // A QCM left half-loaded by a refused script is not the one last
    // accepted: the wizard would write it with values missing.
    if (!isComplete(qcm())) {
        Dialogs::show(WizardFirstStep::kIncomplete, WizardValues::kMessageTitle, MsgIcon::Stop);
        co_return;
    }
    qcm().EditionScript = true;
    co_await openWizard();
}

QCoro::Task<> WinChargeQCM::openWizard()
{
    const QPointer<WinChargeQCM> self(this);
    setBusy(true);
    WinCreer *wizard = sharedInstance<WinCreer>([this](WinCreer *w) { w->setQcmWindow(this); });
    co_await showAndWait(wizard);
    if (!self || self->isClosed())
        co_return;
    setBusy(false);
}

QCoro::Task<> WinChargeQCM::ButCharger_Action()
{
    const QPointer<WinChargeQCM> self(this);
    const bool withSheet = CheckFPassation->isChecked();
    // The sheet goes into a fresh editor: the open one closes first, through
    // its question, even when no file is then chosen.
    if (withSheet)
        closeEditor();
    // The editor's question and the open dialog let the program run
    // meanwhile: this window may be gone when either returns.
    if (!self || self->isClosed())
        co_return;
    const QString path = Dialogs::current().openFile(QStringLiteral("text"));
    if (path.isEmpty() || !self || self->isClosed())
        co_return;
    const ScriptReader::Outcome outcome = ScriptReader::readFile(path, qcm());
    if (!outcome.accepted()) {
        Dialogs::show(outcome.message(), ScriptReader::kErrorTitle);
        co_return;
    }
    m_loaded = true;
    m_editable = true;
    updateButtons();
    showTitle();
    if (withSheet) {
        const HandOver sheet{.text = passationSheet(qcm(), options()),
                             .title = passationSheetTitle(qcm()),
                             .textHasChanged = HandOverFlag::False};
        co_await handOverDocument(sheet);
    }
}

void WinChargeQCM::stopStopwatch()
{
    WinChrono *stopwatch = m_runStopwatch;
    m_runStopwatch = nullptr;
    if (!stopwatch || stopwatch->isClosed())
        return;
    stopwatch->start = false;
    m_runTime = {stopwatch->heures, stopwatch->minutes, stopwatch->chrono};
    stopwatch->chrono = 0;
    stopwatch->minutes = 0;
    stopwatch->heures = 0;
    stopwatch->close();
}

void WinChargeQCM::leaveBusyAfterDoubleClick()
{
    // The second click of a double-click on the window that just closed
    // must not land on a button of this one.
    const int interval = QApplication::doubleClickInterval();
    if (interval <= 0) {
        setBusy(false);
        return;
    }
    QTimer::singleShot(interval, this, [this] { setBusy(false); });
}

QCoro::Task<> WinChargeQCM::ButLancer_Action()
{
    // A refused load may have left a count out of range, or items of two
    // scripts: no passation then runs.
    if (!isComplete(qcm())) {
        Dialogs::show(kIncomplete, QStringLiteral("Vernalix"), MsgIcon::Stop);
        co_return;
    }
    const QPointer<WinChargeQCM> self(this);
    const std::shared_ptr<QcmData> data = m_qcm;
    setBusy(true);
    Passation::start(*data);
    m_runTime = {};
    closeEditor();
    if (!self || self->isClosed())
        co_return; // gone while the editor asked about its text
    if (CheckAge->isChecked())
        CheckIdent->setChecked(true);

    const QPointer<QCheckBox> ageOption(CheckAge);
    WinIdent *ident = sharedInstance<WinIdent>([data, ageOption](WinIdent *w) {
        w->Passation = data;
        w->AgeOption = ageOption;
    });
    if (CheckIdent->isChecked())
        ident->showIdentity();
    ident->setWindowTitle(windowTitleAsWritten(QStringLiteral("Vernalix : ") + data->titre));
    ident->StaticTitre->setText(data->comment);
    ident->EditConsigne->setPlainText(data->consigne);
    m_runWindow = ident;
    co_await showAndWait(ident);
    if (!self || self->isClosed())
        co_return;

    const bool timed = CheckChrono->isChecked();
    if (timed) {
        WinChrono *stopwatch = sharedInstance<WinChrono>();
        stopwatch->chrono = 0;
        stopwatch->minutes = 0;
        stopwatch->heures = 0;
        stopwatch->start = true;
        stopwatch->hide();
        m_runStopwatch = stopwatch;
        // Closed by the user before the end: the run took the time it showed.
        connect(stopwatch, &VxWindow::closed, this, [this, stopwatch] {
            if (m_runStopwatch == stopwatch)
                m_runTime = {stopwatch->heures, stopwatch->minutes, stopwatch->chrono};
        });
    }

    for (int q = 0; q < data->NbQ; ++q) {
        Passation::prepareItem(*data, q);
        WinLanceQCM *item = sharedInstance<WinLanceQCM>([data](WinLanceQCM *w) { w->Passation = data; });
        item->QCMTitre->setText(Passation::itemHeading(q));
        item->QCMTextItem->setPlainText(data->TextQCM.at(data->questionIndex(q)));
        item->showChoices(data->NbC, data->EnonceChoix);
        item->setWindowTitle(windowTitleAsWritten(data->titre));
        m_runWindow = item;
        co_await showAndWait(item);
        if (!self || self->isClosed())
            co_return;
        if (data->Bad) {
            data->Bad = false;
            m_reported = *data;
            m_runWindow = nullptr;
            stopStopwatch();
            leaveBusyAfterDoubleClick();
            co_return;
        }
        Passation::recordItem(*data, q);
    }
    m_runWindow = nullptr;
    stopStopwatch();
    // "Chrono" ticked only once the run had started reads a time of zero.
    if (timed || CheckChrono->isChecked())
        data->TempsPas = Passation::TempsPas(m_runTime);

    Passation::score(*data);
    const PassationOptions shown = options();
    ResultsReport::forgetUntypedBirthDate(*data, shown);
    // An editor opened meanwhile closes through its question first, so its
    // text is never replaced by the report.
    const HandOver report{.text = ResultsReport::text(*data, shown),
                          .title = ResultsReport::title(*data),
                          .enablePrint = false};
    // What "Exporter" writes from now on, whatever is loaded later.
    m_reported = *data;
    m_exportable = true;
    WindowClosing reportShown = handOverDocument(report);
    leaveBusyAfterDoubleClick();
    co_await reportShown;
}

void WinChargeQCM::ButExport_Action()
{
    const QString path = Dialogs::current().saveFile(ResultsExport::defaultName(m_reported),
                                                     QStringLiteral("csv;text"));
    if (path.isEmpty())
        return;
    const QString text = ResultsExport::text(m_reported, options(), ResultsExport::separator(path));
    if (!mayWriteAsText(text, QStringLiteral("Vernalix")))
        return;
    const TextFiles::WriteResult written = TextFiles::writeCp1252(path, text);
    if (!written.ok)
        Dialogs::show(written.error, QStringLiteral("Vernalix"), MsgIcon::Stop);
}
