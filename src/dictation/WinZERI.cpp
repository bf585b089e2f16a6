/*
 * Runs one pupil's dictation from a small window with fixed positions. Data holds the dictation,
 * and "Charger" replaces it from a transcription file. "Créer" and "Editer" run the identification
 * and entry dialogs on a shared copy of Data, take the copy back only when both dialogs are
 * confirmed, then send the written file to the editor. setBusy and m_runWindow tie the waiting
 * dialogs to this window: the buttons that could replace Data are disabled meanwhile, and closing
 * the window closes the dialog. The other buttons start the correction on Data, or hand the
 * phonetic list or the generated syllable groups to the editor.
 */
#include "WinZERI.h"

#include "app/Dialogs.h"
#include "app/Environment.h"
#include "app/Placement.h"
#include "app/SharedInstance.h"
#include "app/ShowAndWait.h"
#include "app/StartupRules.h"
#include "app/WinMain.h"
#include "dictation/CorrectionRun.h"
#include "dictation/Norms.h"
#include "dictation/PhoneticList.h"
#include "dictation/SyllableGroups.h"
#include "dictation/TranscriptionFile.h"
#include "dictation/WinCreerDICT.h"
#include "editor/DocumentHandOver.h"
#include "editor/WinText.h"
#include "pupil/WinIdentEleve.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <memory>

namespace {

QPushButton *button(const char *name, const QString &caption, QWidget *parent, int left, int top)
{
    auto *b = placed(new QPushButton(caption, parent), name, left, top, 70, 22);
    // Turning off auto-default means no button here takes Return when it has the focus.
    b->setAutoDefault(false);
    return b;
}

QGroupBox *box(const char *name, const QString &caption, QWidget *parent, int top)
{
    // The four sections share x 20 and a 252 by 67 frame; only their tops differ.
    return placed(new QGroupBox(caption, parent), name, 20, top, 252, 67);
}

} // namespace

WinZERI::WinZERI(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinZERI"));
    setWindowTitle(QStringLiteral("Vernalix : Dictée"));
    setCloseAndMinimiseBoxesOnly();
    resize(292, 382);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    BotQuit = placed(new QPushButton(QStringLiteral("Fermer"), this), "BotQuit", 196, 344, 76, 22);
    BotQuit->setAutoDefault(false);
    StaticText1 = placed(new QLabel(QStringLiteral("Dictée RIDIZOV R"), this), "StaticText1", 20, 13, 252, 18);
    StaticText1->setAlignment(Qt::AlignCenter);
    QFont bold = StaticText1->font();
    bold.setBold(true);
    StaticText1->setFont(bold);

    GroupBox1 = box("GroupBox1", QStringLiteral("Dictée Active"), this, 120);
    TitreDICT = placed(new QLabel(QStringLiteral("Aucune dictée Chargée"), GroupBox1), "TitreDICT", 29, 139, 235,
                       45);
    TitreDICT->setAlignment(Qt::AlignCenter);
    // The pupil's names as typed, never read as markup.
    TitreDICT->setTextFormat(Qt::PlainText);
    QFont titleFont = TitreDICT->font();
    titleFont.setPointSize(10);
    titleFont.setBold(true);
    TitreDICT->setFont(titleFont);
    TitreDICT->setStyleSheet(QStringLiteral("color: #920012;"));

    GroupBox2 = box("GroupBox2", QStringLiteral("Copie de Correction"), this, 43);
    ButCharger = button("ButCharger", QStringLiteral("Charger"), GroupBox2, 111, 68);
    ButCreer = button("ButCreer", QStringLiteral("Créer"), GroupBox2, 29, 69);
    ButEditer = button("ButEditer", QStringLiteral("Editer"), GroupBox2, 193, 68);
    ButEditer->setEnabled(false);

    GroupBox3 = box("GroupBox3", QStringLiteral("Correction"), this, 196);
    ButLancer = button("ButLancer", QStringLiteral("Lancer"), GroupBox3, 111, 218);
    ButLancer->setEnabled(false);

    GroupBox4 = box("GroupBox4", QStringLiteral("Phonétique"), this, 272);
    BoutPhon = button("BoutPhon", QStringLiteral("Liste"), GroupBox4, 29, 295);
    BoutGenerer = button("BoutGenerer", QStringLiteral("Générer"), GroupBox4, 111, 295);

    // Keyboard order: top to bottom, left to right, "Fermer" last.
    QWidget::setTabOrder(ButCreer, ButCharger);
    QWidget::setTabOrder(ButCharger, ButEditer);
    QWidget::setTabOrder(ButEditer, ButLancer);
    QWidget::setTabOrder(ButLancer, BoutPhon);
    QWidget::setTabOrder(BoutPhon, BoutGenerer);
    QWidget::setTabOrder(BoutGenerer, BotQuit);
    // The window opens where that order begins; left to the toolkit, the
    // focus would go to the first button built, "Fermer".
    ButCreer->setFocus();

    connect(BotQuit, &QPushButton::clicked, this, [this] { BotQuit_Action(); });
    connect(ButCharger, &QPushButton::clicked, this, [this] { ButCharger_Action(); });
    connect(ButCreer, &QPushButton::clicked, this, [this] { ButCreer_Action(); });
    connect(ButEditer, &QPushButton::clicked, this, [this] { ButEditer_Action(); });
    connect(ButLancer, &QPushButton::clicked, this, [this] { ButLancer_Action(); });
    connect(BoutPhon, &QPushButton::clicked, this, [this] { BoutPhon_Action(); });
    connect(BoutGenerer, &QPushButton::clicked, this, [this] { BoutGenerer_Action(); });

    // Centred on the available area of the window's screen; the resize above runs first, so rect()
    // already has the final size.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void WinZERI::Event_Open()
{
    // The main window's BATIsOpened follows this window: it is set on open and cleared on close or
    // on a cancelled close.
    winMain()->BATIsOpened = true;
}

bool WinZERI::Event_CancelClose(bool)
{
    winMain()->BATIsOpened = false;
    // Returning false lets the close go on.
    return false;
}

void WinZERI::Event_Close()
{
    winMain()->BATIsOpened = false;
    // The coroutine waiting on that dialog then finds this window closed at its next check and
    // returns without touching Data.
    if (m_runWindow)
        m_runWindow->close();
}

void WinZERI::setBusy(bool busy)
{
    // A repeated call with the same value does nothing, so a second busy call cannot overwrite the
    // saved states with the disabled ones.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy) {
        m_editerBefore = ButEditer->isEnabled();
        m_lancerBefore = ButLancer->isEnabled();
    } else {
        // Releasing also drops the dialog that was waited on, which has finished by then.
        m_runWindow = nullptr;
    }
    ButCreer->setEnabled(!busy);
    ButCharger->setEnabled(!busy);
    ButEditer->setEnabled(!busy && m_editerBefore);
    // With Editer on and Lancer off before, all four go off while busy; afterwards Editer comes
    // back on and Lancer stays off.
    ButLancer->setEnabled(!busy && m_lancerBefore);
}

void WinZERI::BotQuit_Action()
{
    close();
}

void WinZERI::showPupil()
{
    // Shown as first name, last name, " : " and the date; the label takes it as plain text.
    TitreDICT->setText(Data.Prenom + QLatin1Char(' ') + Data.Nom + QStringLiteral(" : ") + Data.DatePass);
}

void WinZERI::ButCharger_Action()
{
    // The QPointer becomes null if this window is destroyed during the calls below; isClosed
    // covers a window that is closed but still alive.
    const QPointer<WinZERI> self(this);
    closeEditor();
    // The editor's question and the open dialog let the program run
    // meanwhile: this window may be gone when either returns.
    if (!self || self->isClosed())
        return;
    // An empty path means the dialog was cancelled.
    const QString path = Dialogs::current().openFile(QStringLiteral("text"));
    if (path.isEmpty() || !self || self->isClosed())
        return;
    // Data is passed as the current data, so fields the file lacks keep Data's values; Data itself
    // changes only at the end.
    const TranscriptionFile::Load load = TranscriptionFile::readFile(path, Data);
    if (!load.ok) {
        // A refused file leaves Data and the buttons as they were.
        Dialogs::show(load.error, TranscriptionFile::ErrorTitle);
        return;
    }
    for (const QString &message : load.messages)
        Dialogs::show(message);
    // The message boxes let the program run too, so the window is checked once more before Data is
    // replaced.
    if (!self || self->isClosed())
        return;
    Data = load.data;
    showPupil();
    ButEditer->setEnabled(true);
    // Lancer needs every count to be right; Editer only needs a loaded file.
    ButLancer->setEnabled(load.countsRight);
}

QCoro::Task<> WinZERI::ButCreer_Action()
{
    return enterTranscription(false);
}

QCoro::Task<> WinZERI::ButEditer_Action()
{
    return enterTranscription(true);
}

QCoro::Task<> WinZERI::enterTranscription(bool edition)
{
    // A second "Créer" or "Editer" while one is running returns at once.
    if (m_busy)
        co_return;
    // Set before the copy is made, so the dialogs start with Abandon set and the right Edition; a
    // confirmation clears Abandon, as WinCreerDICT's OK does.
    Data.Abandon = true;
    Data.Edition = edition;
    // The dialogs read and write only this copy, so that an entry given up
    // half-way changes nothing.
    const auto entry = std::make_shared<DictationData>(Data);
    const QPointer<WinZERI> self(this);

    setBusy(true);
    // The copy reaches the dialog before it is shown, through the freshInstance callback.
    WinIdentEleve *ident = freshInstance<WinIdentEleve>([entry](WinIdentEleve *w) { w->Dictation = entry; });
    ident->EditPrenom->setFocus();
    m_runWindow = ident;
    co_await showAndWait(ident);
    // When the window has gone, nothing is restored and the run just ends.
    if (!self || self->isClosed())
        co_return;
    if (entry->Abandon) {
        setBusy(false);
        co_return;
    }

    closeEditor();
    if (!self || self->isClosed())
        co_return; // gone while the editor asked about its text
    // The identification's confirmation cleared Abandon; it is set again so that only the entry
    // window's OK can clear it.
    entry->Abandon = true;
    // The entry window is centred on this one, using the geometry taken here.
    const QRect over = geometry();
    WinCreerDICT *texts = freshInstance<WinCreerDICT>([entry, over](WinCreerDICT *w) {
        w->Dictation = entry;
        w->move(over.center() - w->rect().center());
    });
    m_runWindow = texts;
    co_await showAndWait(texts);
    if (!self || self->isClosed())
        co_return;
    // The buttons are restored whether or not the texts were confirmed.
    setBusy(false);
    if (entry->Abandon)
        co_return;

    // Both confirmed: the pupil, the class and the texts become the window's.
    Data.Nom = entry->Nom;
    Data.Prenom = entry->Prenom;
    Data.DatePass = entry->DatePass;
    Data.DateNaiss = entry->DateNaiss;
    Data.Age = entry->Age;
    Data.Classe = entry->Classe;
    // Only these fields come from the copy: the others, indexPH among them, keep Data's values.
    for (int k = 1; k <= 5; ++k)
        Data.bufPart(k) = entry->bufPart(k);
    Data.Abandon = false;
    showPupil();
    // Both are enabled even if they were off before, since Data now holds a complete, confirmed
    // set of texts.
    ButLancer->setEnabled(true);
    ButEditer->setEnabled(true);
    // The file text is kept in TexteDictee and sent to the editor as a changed document titled
    // "VAVA " followed by the pupil's names.
    Data.TexteDictee = TranscriptionFile::write(Data);
    const HandOver transcription{.text = Data.TexteDictee,
                                 .title = QStringLiteral("VAVA ") + Data.Prenom + QLatin1Char(' ') + Data.Nom,
                                 .textHasChanged = HandOverFlag::True,
                                 .isRtf = HandOverFlag::False};
    co_await handOverDocument(transcription);
}

QCoro::Task<> WinZERI::ButLancer_Action()
{
    return runCorrection(Data);
}

QString WinZERI::TraiteListePH(const QString &list, const QString &key)
{
    // The global scope is required: inside the class, the unqualified name would find this member
    // itself. The list is looked up with this window's phonetic index.
    return ::TraiteListePH(list, key, Data.indexPH);
}

bool WinZERI::EstPresent(const QString &word, const QString &list) const
{
    return ::EstPresent(word, list);
}

QString WinZERI::TraiterResultat(int score, int fallback, const QString &classe) const
{
    return ::TraiterResultat(score, fallback, classe);
}

QCoro::Task<> WinZERI::BoutPhon_Action()
{
    // The file is read before the editor closes: a missing or unreadable
    // list changes nothing.
    QString list;
    if (!StartupRules::readPhonetique(Environment::current().applicationFolder(), &list)) {
        Dialogs::show(StartupRules::messagePhonetiqueMissing());
        co_return;
    }
    WinMain *main = winMain();
    // The list is stored on the main window and its menus are refreshed before it is shown in the
    // editor, marked as unchanged.
    main->ListePhon = list;
    main->updateMenus();
    const HandOver shown{.text = list,
                         .title = QStringLiteral("phonétique.txt"),
                         .textHasChanged = HandOverFlag::False,
                         .isRtf = HandOverFlag::False};
    co_await handOverDocument(shown);
}

QCoro::Task<> WinZERI::BoutGenerer_Action()
{
    // An editor counts only when the main window says one is open and an instance exists.
    WinText *editor = winMain()->HasEdit ? existingInstance<WinText>() : nullptr;
    if (!editor) {
        Dialogs::show(SyllableGroups::messageEditorClosed());
        // Without one, the message is shown, then the shared editor instance is shown and waited
        // on; nothing is generated on this run.
        co_await showAndWait(sharedInstance<WinText>());
        co_return;
    }
    // The editor holds typed line breaks as LF; the lines end at CR here.
    QString text = editor->TextField->toPlainText();
    // CR LF becomes CR before the lone LFs are replaced; in the other order each CR LF would give
    // two CRs. "a\r\nb\nc" ends as "a\rb\rc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const SyllableGroups::Result groups = SyllableGroups::generate(text);
    // Any outcome other than Done shows its message and sends nothing to the editor.
    if (groups.outcome != SyllableGroups::Outcome::Done) {
        Dialogs::show(SyllableGroups::message(groups.outcome));
        co_return;
    }
    const HandOver written{.text = groups.text,
                           .closeFirst = false,
                           .textHasChanged = HandOverFlag::True,
                           .isRtf = HandOverFlag::False};
    co_await handOverDocument(written);
}
