/*
 * Builds the wizard's first window and drives its item loop. setQcmWindow comes before the window
 * opens: it shares the QCM window's current QcmData, and that QCM's EditionScript makes Event_Open
 * choose between creation and edition, prefilling the fields for edition. ButCont_Action checks
 * the entries with WizardFirstStep and builds one WizardRun on a copy of that QCM. It then reopens
 * the shared WinCreerListe item window until the run's ListStop is set and recheckAnswers passes.
 * The finished QCM goes back to the QCM window through takeWizardQcm and its script text goes to
 * the editor; Event_Close or the QCM window closing ends the loop.
 */
#include "WinCreer.h"

#include "app/Dialogs.h"
#include "app/SharedInstance.h"
#include "app/ShowAndWait.h"
#include "editor/DocumentHandOver.h"
#include "app/Placement.h"
#include "qcm/DesignedControl.h"
#include "qcm/ScriptWriter.h"
#include "qcm/WinChargeQCM.h"
#include "qcm/WinCreerListe.h"
#include "qcm/WizardRun.h"
#include "qcm/WizardValues.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kCreationTitle = QStringLiteral("Vernalix : Création d'un script");

} // namespace

WinCreer::WinCreer(QWidget *parent)
    : MenuBarWindow(parent)
{
    setObjectName(QStringLiteral("WinCreer"));
    setWindowTitle(kCreationTitle);
    QWidget *content = designContent(600, 317);

    GroupBox1 =
        placed(new QGroupBox(QStringLiteral("Infos Globales"), content), "GroupBox1", 4, 43, 402, 254);
    EditTitre = designedLineField(GroupBox1, "EditTitre", 14, 88, 378, 26);
    EditComment = designedLineField(GroupBox1, "EditComment", 14, 140, 378, 26);
    EditConsigne = designedLineField(GroupBox1, "EditConsigne", 14, 193, 378, 26);
    EditNbC = designedLineField(GroupBox1, "EditNbC", 370, 242, 22, 20);
    StaticText2 = designedLabel(GroupBox1, "StaticText2", QStringLiteral("Titre :"), 14, 63, 114, 21);
    StaticText3 = designedLabel(GroupBox1, "StaticText3", QStringLiteral("Commentaire :"), 14, 115, 114, 21);
    StaticText4 = designedLabel(GroupBox1, "StaticText4", QStringLiteral("Consigne :"), 14, 172, 114, 21);
    StaticText6 = designedLabel(GroupBox1, "StaticText6",
                        QStringLiteral("Nombre de choix possibles pour la réponse (1 à 6) :"), 22, 243, 336, 20);

    GroupBox2 =
        placed(new QGroupBox(QStringLiteral("Enoncé des Notes"), content), "GroupBox2", 420, 43, 160, 214);
    // The vertical positions of the six note rows, shared by the fields and their labels; a label
    // sits one pixel below its field.
    const int tops[] = {68, 96, 128, 160, 192, 224};
    QLineEdit **notes[] = {&EditNote1, &EditNote2, &EditNote3, &EditNote4, &EditNote5, &EditNote6};
    for (int k = 0; k < kMaxNotes; ++k)
        *notes[k] = designedLineField(GroupBox2, qPrintable(QStringLiteral("EditNote%1").arg(k + 1)), 469, tops[k], 110, 20);
    // The labels' names follow the order they were drawn in, not their rows;
    // they are a little wider than drawn, so that the colon shows whole.
    const struct {
        QLabel **label;
        const char *name;
    } noteLabels[] = {{&StaticText7, "StaticText7"}, {&StaticText10, "StaticText10"}, {&StaticText9, "StaticText9"},
                      {&StaticText8, "StaticText8"}, {&StaticText11, "StaticText11"}, {&StaticText12, "StaticText12"}};
    for (int k = 0; k < kMaxNotes; ++k) {
        *noteLabels[k].label =
            designedLabel(GroupBox2, noteLabels[k].name, QStringLiteral("N%1 :").arg(k + 1), 429, tops[k] + 1, 34, 19);
    }

    StaticDescription = designedLabel(content, "StaticDescription",
                              QStringLiteral("Suivez les différentes étapes de cet assistant pour créer votre QCM"), 4,
                              5, 556, 18);
    StaticDescription->setAlignment(Qt::AlignCenter);
    ButCont = placed(new QPushButton(QStringLiteral("Continuer"), content), "ButCont", 506, 269, 85, 22);
    ButAnnu = placed(new QPushButton(QStringLiteral("Annuler"), content), "ButAnnu", 409, 269, 85, 22);
    ButCont->setAutoDefault(false);
    ButAnnu->setAutoDefault(false);

    // Chaining each widget to the next gives 11 setTabOrder calls for these 12 widgets, from
    // EditTitre through the notes to "Continuer" and then "Annuler".
    QWidget *order[] = {EditTitre, EditComment, EditConsigne, EditNbC, EditNote1, EditNote2,
                        EditNote3, EditNote4,   EditNote5,    EditNote6, ButCont,  ButAnnu};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(ButCont, &QPushButton::clicked, this, [this] { ButCont_Action(); });
    connect(ButAnnu, &QPushButton::clicked, this, [this] { ButAnnu_Action(); });
    finishDesign(content);
}

void WinCreer::setQcmWindow(WinChargeQCM *qcmWindow)
{
    m_qcmWindow = qcmWindow;
    // m_current shares ownership of the QCM window's QcmData, so the data stays readable even
    // after that window goes; m_qcmWindow, a QPointer, becomes null instead.
    m_current = qcmWindow ? qcmWindow->sharedQcm() : nullptr;
    // The wizard works for that window's current QCM: it goes with it.
    if (qcmWindow)
        connect(qcmWindow, &VxWindow::closed, this, &QWidget::close);
}

void WinCreer::Event_Open()
{
    // Without a QCM window the wizard keeps its design: a creation.
    if (!m_current)
        return;
    const QcmData &qcm = *m_current;
    // The mode is read again at each opening, so the same window can serve a creation and later an
    // edition.
    m_editing = qcm.EditionScript;
    if (!m_editing) {
        setWindowTitle(kCreationTitle);
        StaticDescription->setText(QStringLiteral("Suivez les différentes étapes de cet assistant pour créer votre QCM"));
        return;
    }
    setWindowTitle(QStringLiteral("Vernalix : Edition d'un script"));
    StaticDescription->setText(QStringLiteral("Suivez les différentes étapes de cet assistant pour éditer votre QCM"));
    EditTitre->setText(qcm.titre);
    EditComment->setText(qcm.comment);
    EditConsigne->setText(qcm.consigne);
    EditNbC->setText(QString::number(qcm.NbC));
    // A note count outside 1 to 6 leaves every note field as it was; with NbN = 3, EditNote1 to
    // EditNote3 get EnonceNote[0] to [2] and the other three keep their text.
    if (qcm.NbN >= 1 && qcm.NbN <= kMaxNotes) {
        QLineEdit *notes[] = {EditNote1, EditNote2, EditNote3, EditNote4, EditNote5, EditNote6};
        for (int k = 0; k < qcm.NbN; ++k)
            notes[k]->setText(qcm.EnonceNote.at(k));
    }
}

void WinCreer::Event_Close()
{
    // The loop ends with this window: its item window goes too.
    if (m_itemWindow && !m_itemWindow->isClosed())
        m_itemWindow->close();
}

void WinCreer::ButAnnu_Action()
{
    close();
}

WizardFirstStep::Entries WinCreer::entries() const
{
    // All six note fields are read whatever number of choices was typed; EditNbC stays text here,
    // and WizardFirstStep::check judges it.
    WizardFirstStep::Entries e;
    e.titre = EditTitre->text();
    e.comment = EditComment->text();
    e.consigne = EditConsigne->text();
    e.nbC = EditNbC->text();
    const QLineEdit *notes[] = {EditNote1, EditNote2, EditNote3, EditNote4, EditNote5, EditNote6};
    for (int k = 0; k < kMaxNotes; ++k)
        e.notes[std::size_t(k)] = notes[k]->text();
    return e;
}

void WinCreer::refuse(const QString &message)
{
    Dialogs::show(message, WizardValues::kMessageTitle, MsgIcon::Stop);
}

void WinCreer::setRunning(bool running)
{
    // A second loop would share the first one's cursors.
    m_running = running;
    ButCont->setEnabled(!running);
    ButAnnu->setEnabled(!running);
}

QCoro::Task<> WinCreer::ButCont_Action()
{
    if (m_running)
        co_return;
    // Checks run in order: the entries on their own, then, only in edition, the entries against
    // the current QCM; the first refusal is shown and nothing starts.
    const WizardFirstStep::Result step = WizardFirstStep::check(entries());
    if (!step.accepted()) {
        refuse(step.refusal);
        co_return;
    }
    // A copy: the run works on its own QcmData, and the current QCM changes only through
    // takeWizardQcm at the end. With no QCM window, the run starts from a default QcmData.
    const QcmData current = m_current ? *m_current : QcmData();
    if (m_editing) {
        if (const QString refusal = WizardFirstStep::checkEdit(current, step); !refusal.isEmpty()) {
            refuse(refusal);
            co_return;
        }
    }

    // Shared because both this coroutine and the item window, through setRun, hold the same run
    // across the loop.
    const auto run = std::make_shared<WizardRun>(current, step, m_editing);
    // This window can be destroyed while the coroutine waits; the QPointer becomes null then, and
    // it is tested after each wait before any member is touched.
    const QPointer<WinCreer> self(this);
    setRunning(true);
    // Each pass shows the item window once. A close without ListStop (Valider, Suivant, Précédent)
    // opens it again for the item the run is now at; "Quitter" sets ListStop and leads to the
    // answer recheck.
    for (;;) {
        WinCreerListe *item = sharedInstance<WinCreerListe>([run](WinCreerListe *w) { w->setRun(run); });
        m_itemWindow = item;
        co_await showAndWait(item);
        if (!self || self->isClosed())
            co_return;
        if (!run->ListStop)
            continue;
        // A non-empty text is a refusal: it is shown, and the loop opens the item window again so
        // the answers can be corrected.
        const QString bad = run->recheckAnswers();
        if (bad.isEmpty())
            break;
        refuse(bad);
        // Tested again after the message, in case this window closed meanwhile.
        if (!self || self->isClosed())
            co_return;
    }
    m_itemWindow = nullptr;
    setRunning(false);

    // A loop that stored no item produces no script: TextScript is emptied, the QCM window is not
    // touched and nothing goes to the editor.
    if (run->itemCount() == 0) {
        TextScript.clear();
        close();
        co_return;
    }
    const QcmData finished = run->finished();
    // The title comes from the finished QCM, so a title "Fractions" gives the editor document
    // "Script Fractions".
    TextScript = scriptText(finished, run->nbCText());
    // Only a QCM window that is still open receives the result; a closed one keeps the QcmData it
    // had.
    if (m_qcmWindow && !m_qcmWindow->isClosed())
        m_qcmWindow->takeWizardQcm(*run);
    const HandOver script{.text = TextScript, .title = QStringLiteral("Script ") + finished.titre};
    close();
    // The window is already closed when the script is handed to the editor, so the wizard does not
    // stay open over it.
    co_await handOverDocument(script);
}
