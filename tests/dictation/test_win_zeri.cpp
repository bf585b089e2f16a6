// The dictation window: its design, "Fermer" and the open flag, "Charger",
// "Créer"/"Editer" through both dialogs, "Liste" and "Générer".
#include "DictationSamples.h"
#include "app/Cp1252.h"
#include "app/SharedInstance.h"
#include "app/StartupRules.h"
#include "app/ToolbarMain.h"
#include "app/WinMain.h"
#include "dictation/DictationTexts.h"
#include "dictation/SyllableGroups.h"
#include "dictation/TranscriptionFile.h"
#include "dictation/WinCreerDICT.h"
#include "dictation/WinZERI.h"
#include "editor/WinText.h"
#include "pupil/DateField.h"
#include "pupil/WinIdentEleve.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

using DictationSamples::rightText;
using DictationSamples::words;

// What the dictation window shows of its state.
struct Shown {
    // Text of the TitreDICT label, which names the loaded pupil and the pass date, or carries
    // kNoDictation when nothing is loaded.
    QString titre;
    bool editer = false;
    bool lancer = false;
    // The defaulted comparison lets QCOMPARE check the title and both button states in one step,
    // so a test states the whole visible state as one expected value.
    bool operator==(const Shown &) const = default;
};

// Reads the state from the widgets themselves, not from Data. A test can then prove what the user
// sees, even where Data and the screen could disagree.
Shown shown(const WinZERI *z)
{
    return {z->TitreDICT->text(), z->ButEditer->isEnabled(), z->ButLancer->isEnabled()};
}

// The TitreDICT caption of an empty window. designedControls, closingClearsTheOpenFlagAndTheData
// and the reopened rows of windowClosedWhileADialogWaits all compare against it.
const char *kNoDictation = "Aucune dictée Chargée";

} // namespace

namespace QTest {
// Lets a failing QCOMPARE on Shown print the title and both flags rather than raw bytes. qstrdup
// hands QTest a heap copy, which QTest releases after printing.
template<>
char *toString(const Shown &s)
{
    return qstrdup(QStringLiteral("{'%1', Editer %2, Lancer %3}")
                       .arg(s.titre).arg(s.editer).arg(s.lancer).toUtf8().constData());
}
} // namespace QTest

// Each private slot runs between init and cleanup, so every test function and every data row gets
// a fresh fixture, main window and dictation window.
class TestWinZeri : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;
    // A QPointer, so it reads null once the closed window is deleted.
    // windowClosedWhileADialogWaits waits on exactly that.
    QPointer<WinZERI> m_zeri;

    ToolbarMain *toolbar() { return winMain()->ToolbarMain1; }

    // A dictation already in the window: Léa Martin, CE1, right texts.
    void hold(const QString &classe = QStringLiteral("CE1"))
    {
        // Writes straight into the window's record and widgets, skipping the dialogs, so a test
        // starts from a dictation that looks loaded. Its values differ from the "Zoé Durand" runs,
        // so any field a later step fails to replace stands out.
        DictationData &d = m_zeri->Data;
        d.Nom = QStringLiteral("Martin");
        d.Prenom = QStringLiteral("Léa");
        d.DatePass = QStringLiteral("05/03/2024");
        d.DateNaiss = QStringLiteral("15/03/2016");
        d.Age = QStringLiteral("7 ans 11 mois 18 jours");
        d.Classe = classe;
        const DictationTexts::ClassTexts texts = DictationTexts::classTexts(classe);
        // Texts the class does not use are left empty, as a real record of that class holds them.
        // For example, a CE2 record has no text 1: protocolWays expects BufPart1 empty after a CE2
        // entry.
        for (int k = 1; k <= 5; ++k)
            d.bufPart(k) = texts.contains(k) ? rightText(k, "old") : QString();
        d.TexteDictee = QStringLiteral("Corrigé de la dictée RIDIZOV R");
        // Title and both buttons as a successful load leaves them, so tests can check that a
        // refused action puts exactly this back.
        m_zeri->TitreDICT->setText(QStringLiteral("Léa Martin : 05/03/2024"));
        m_zeri->ButEditer->setEnabled(true);
        m_zeri->ButLancer->setEnabled(true);
    }

    // An editor open with a text of the user's.
    WinText *openEditor(const QString &text, bool changed)
    {
        // Creates the shared editor or returns the one already open. TextHasChanged true marks
        // unsaved text, which makes closing the editor ask a question (protocolWays counts exactly
        // one).
        WinText *editor = sharedInstance<WinText>();
        editor->TextField->setPlainText(text);
        editor->TextHasChanged = changed;
        return editor;
    }

    // A generated plain text handed to a shown editor: no file, the toolbar's
    // document items enabled.
    bool shownInTheEditor(const QString &title, const QString &text, bool changed)
    {
        // existingInstance only looks and never creates, so a missing editor makes the check false
        // instead of opening one.
        const WinText *editor = existingInstance<WinText>();
        // An empty Document means the shown text is bound to no file, and the three toolbar items
        // must be usable for it.
        return editor && editor->isVisible() && editor->windowTitle() == title
            && editor->TextField->toPlainText() == text && editor->TextHasChanged == changed && !editor->IsRtf
            && editor->Document.isEmpty() && toolbar()->ToolOpen->isEnabled() && toolbar()->ToolSave->isEnabled()
            && toolbar()->ToolPrinter->isEnabled();
    }

    // A real mouse click, not QPushButton::click(): a disabled button receives no mouse events.
    // buttonsWaitForTheDialogs relies on this to show that a greyed "Créer" does nothing.
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The open dialog of "Créer" or "Editer": the entry window or the
    // identification dialog.
    static VxWindow *openDialog(bool entry)
    {
        // Créer and Editer open WinIdentEleve first, then WinCreerDICT. entry true picks the
        // second.
        if (entry)
            return existingInstance<WinCreerDICT>();
        return existingInstance<WinIdentEleve>();
    }

    // The identification dialog: fills it and presses OK (classe: 0 CP, 1
    // CE1, 2 CE2) or, with ok false, its "Annuler".
    void identify(const QString &prenom, const QString &nom, int classe, bool ok = true)
    {
        // The pass date 04/03/2024 and the birth date 15/03/2016 are fixed. That is why every
        // created dictation shows ": 04/03/2024" and the age 7 ans 11 mois 18 jours.
        GuiTest::drive<WinIdentEleve>([&](WinIdentEleve *d) {
            d->EditPrenom->setText(prenom);
            d->EditNom->setText(nom);
            d->EditDate->setText(QStringLiteral("04/03/2024"));
            d->EditNaiss->setText(QStringLiteral("15/03/2016"));
            // Index 0 is CP, 1 is CE1 and 2 is CE2, matching the classe argument.
            d->PopupClasse->setCurrentIndex(classe);
            (ok ? d->BoutonOK : d->BoutonAnnuler)->click();
        });
    }

    // The entry window: types the texts of the class (by text number) and
    // presses OK, or "Annuler" when ok is false.
    void enter(const QMap<int, QString> &texts, bool ok = true)
    {
        GuiTest::drive<WinCreerDICT>([&](WinCreerDICT *w) {
            // Only the keys given are typed. Any other text part keeps what the dialog already
            // held, for example the stored texts Editer fills in.
            for (auto it = texts.begin(); it != texts.end(); ++it)
                w->textPart(it.key())->setPlainText(it.value());
            (ok ? w->ButCont : w->ButAnnu)->click();
        });
    }

    // Builds the right texts for every number in the class's range. The stem marks which run
    // produced them ("n" for new entries, "old" for hold, "f" for files), so a test can tell whose
    // texts ended up in Data.
    QMap<int, QString> rightTexts(const QString &classe, const char *stem = "t")
    {
        QMap<int, QString> texts;
        const DictationTexts::ClassTexts t = DictationTexts::classTexts(classe);
        // The range is inclusive at both ends, first through last.
        for (int k = t.first; k <= t.last; ++k)
            texts[k] = rightText(k, stem);
        return texts;
    }

    QString writeTranscription(const QString &name, const QByteArray &bytes)
    {
        // Puts the file in the fixture's directory, next to the phonétique.txt that init writes
        // there.
        const QString path = m_fx->dir.filePath(name);
        GuiTest::writeFile(path, bytes);
        return path;
    }

    // Encodes the writer's text to Windows-1252 bytes, the encoding chargerReadsAFile uses for its
    // default rows.
    QByteArray transcriptionOf(const DictationData &d) { return Cp1252::encode(TranscriptionFile::write(d)); }

private slots:
    // Runs before every test function and data row.
    void init()
    {
        m_fx = std::make_unique<GuiFixture>();
        // The main window reads this list at startup. liste later checks that ListePhon still
        // holds exactly these bytes after a refused reload.
        GuiTest::writeFile(m_fx->dir.filePath("phonétique.txt"), "@chat\r\nchat\r\n");
        m_fx->startMainWindow();
        // Opening the dictation window sets the main window's BATIsOpened flag, which freshWindow
        // checks.
        m_zeri = sharedInstance<WinZERI>();
    }

    void cleanup()
    {
        // Dropping the fixture ends this test's windows and recorded dialog answers, so the next
        // init starts from nothing.
        m_fx.reset();
    }

    // ------------------------------------------------------------ the window

    void designedControls_data()
    {
        // One row per designed control: its object name, caption, place and initial enabled state.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The rectangle is measured from the dictation window's top-left corner, even for controls
        // nested inside a group box.
        QTest::addColumn<QRect>("place"); // in window coordinates
        QTest::addColumn<bool>("enabled");
        QTest::newRow("BotQuit") << "BotQuit" << "Fermer" << QRect(196, 344, 76, 22) << true;
        QTest::newRow("StaticText1") << "StaticText1" << "Dictée RIDIZOV R" << QRect(20, 13, 252, 18) << true;
        QTest::newRow("GroupBox1") << "GroupBox1" << "Dictée Active" << QRect(20, 120, 252, 67) << true;
        QTest::newRow("TitreDICT") << "TitreDICT" << kNoDictation << QRect(29, 139, 235, 45) << true;
        QTest::newRow("GroupBox2") << "GroupBox2" << "Copie de Correction" << QRect(20, 43, 252, 67) << true;
        QTest::newRow("ButCharger") << "ButCharger" << "Charger" << QRect(111, 68, 70, 22) << true;
        QTest::newRow("ButCreer") << "ButCreer" << "Créer" << QRect(29, 69, 70, 22) << true;
        QTest::newRow("ButEditer") << "ButEditer" << "Editer" << QRect(193, 68, 70, 22) << false;
        QTest::newRow("GroupBox3") << "GroupBox3" << "Correction" << QRect(20, 196, 252, 67) << true;
        QTest::newRow("ButLancer") << "ButLancer" << "Lancer" << QRect(111, 218, 70, 22) << false;
        QTest::newRow("GroupBox4") << "GroupBox4" << "Phonétique" << QRect(20, 272, 252, 67) << true;
        QTest::newRow("BoutPhon") << "BoutPhon" << "Liste" << QRect(29, 295, 70, 22) << true;
        QTest::newRow("BoutGenerer") << "BoutGenerer" << "Générer" << QRect(111, 295, 70, 22) << true;
    }

    void designedControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(bool, enabled);
        // Found by objectName, so a renamed control fails here, before any caption check runs.
        QWidget *w = m_zeri->findChild<QWidget *>(name);
        QVERIFY(w);
        QString text;
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            text = b->text();
            // No button is a default button. This is why Return on the window fires nothing in
            // returnAndEscapePressNothing.
            QVERIFY(!b->isDefault());
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            text = l->text();
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            text = g->title();
        }
        QCOMPARE(text, caption);
        // mapTo with the origin point gives the control's top-left corner in window coordinates,
        // across any group box nesting.
        QCOMPARE(QRect(w->mapTo(m_zeri, QPoint()), w->size()), place);
        QCOMPARE(w->isEnabled(), enabled);
        // Resizing moves and stretches nothing.
        m_zeri->resize(600, 700);
        QCoreApplication::processEvents();
        QCOMPARE(QRect(w->mapTo(m_zeri, QPoint()), w->size()), place);
    }

    void freshWindow()
    {
        QCOMPARE(m_zeri->windowTitle(), QStringLiteral("Vernalix : Dictée"));
        // A fixed 292×382 window with no maximize button.
        QCOMPARE(m_zeri->size(), QSize(292, 382));
        QVERIFY(!(m_zeri->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!m_zeri->menuBarMain());
        QCOMPARE(m_zeri->Data, DictationData());
        QVERIFY(m_zeri->TitreDICT->font().bold());
        QCOMPARE(m_zeri->TitreDICT->font().pointSize(), 10);
        // TitreDICT is drawn in bold, 10 points, in this dark red.
        QCOMPARE(m_zeri->TitreDICT->palette().color(QPalette::WindowText), QColor(0x92, 0x00, 0x12));
        QVERIFY(m_zeri->StaticText1->font().bold());
        QVERIFY(winMain()->BATIsOpened);
        // It opens where its keyboard order begins, "Fermer" being last.
        m_zeri->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_zeri));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_zeri->ButCreer));
    }

    void returnAndEscapePressNothing()
    {
        // hold enables Lancer and Editer, so the focused Lancer is an enabled button that Return
        // could fire if it were a default button.
        hold();
        m_zeri->ButLancer->setFocus();
        // Return goes to the window and then to the focused button, and Escape goes to "Créer".
        // None of the three may open a dialog or the editor, close the window or show a message.
        QTest::keyClick(m_zeri, Qt::Key_Return);
        QTest::keyClick(m_zeri->ButLancer, Qt::Key_Return);
        QTest::keyClick(m_zeri->ButCreer, Qt::Key_Escape);
        // Lets any queued reaction run before the absence checks, so a delayed opening would still
        // be caught.
        GuiTest::settle();
        QVERIFY(!existingInstance<WinIdentEleve>());
        QVERIFY(!existingInstance<WinText>());
        QVERIFY(existingInstance<WinZERI>());
        QVERIFY(m_fx->dialogs.messages.isEmpty());
    }

    void closingClearsTheOpenFlagAndTheData_data()
    {
        // true closes the window as its close box does; false presses "Fermer".
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Fermer") << false;
        QTest::newRow("close box") << true;
    }

    void closingClearsTheOpenFlagAndTheData()
    {
        QFETCH(bool, closeBox);
        hold();
        // Another window's open flag. Closing the dictation window must clear only BATIsOpened.
        winMain()->QCMIsopened = true;
        if (closeBox)
            m_zeri->close();
        else
            click(m_zeri->BotQuit);
        // The instance is gone as soon as the close returns, with no question or message.
        QVERIFY(!existingInstance<WinZERI>());
        QVERIFY(!winMain()->BATIsOpened);
        QVERIFY(winMain()->QCMIsopened);
        QVERIFY(m_fx->dialogs.messages.isEmpty() && m_fx->dialogs.questions.isEmpty());
        // Lets the closed window's pending work finish before a new window is requested.
        GuiTest::settle();

        // A new window must start empty: the record set by hold does not survive the close.
        WinZERI *again = sharedInstance<WinZERI>();
        QVERIFY(winMain()->BATIsOpened);
        QCOMPARE(again->Data, DictationData());
        QCOMPARE(shown(again), (Shown{kNoDictation, false, false}));
    }

    // ------------------------------------------------------------ "Charger"

    void chargerReadsAFile_data()
    {
        QTest::addColumn<QString>("classe");
        // 0 means every word count is right; otherwise it is the number of the text made too
        // short.
        QTest::addColumn<int>("shortText"); // 0: every count right
        // Besides Windows-1252, the reader must accept UTF-8 with and without the EF BB BF byte
        // order mark.
        QTest::addColumn<QByteArray>("encoding"); // as another editor may have saved it
        QTest::newRow("CP right") << "CP" << 0 << QByteArray("Windows-1252");
        QTest::newRow("CE1 right") << "CE1" << 0 << QByteArray("Windows-1252");
        QTest::newRow("CE2 right") << "CE2" << 0 << QByteArray("Windows-1252");
        QTest::newRow("CP text 2 short") << "CP" << 2 << QByteArray("Windows-1252");
        QTest::newRow("CE2 text 5 short") << "CE2" << 5 << QByteArray("Windows-1252");
        QTest::newRow("CE1 in UTF-8") << "CE1" << 0 << QByteArray("UTF-8");
        QTest::newRow("CE1 in UTF-8 with its mark") << "CE1" << 0 << QByteArray("UTF-8 BOM");
    }

    void chargerReadsAFile()
    {
        QFETCH(QString, classe);
        QFETCH(int, shortText);
        QFETCH(QByteArray, encoding);
        // Holds CE2 data that differs from the file, so every field the load fails to replace
        // stands out.
        hold(QStringLiteral("CE2"));
        // Lancer starts in the opposite of its expected end state. For example, with text 2 short
        // it starts enabled and must end disabled, which proves the load set it.
        m_zeri->ButLancer->setEnabled(!shortText); // the load sets it either way
        // Editer starts disabled, so the load must be the one that enables it.
        m_zeri->ButEditer->setEnabled(false);
        DictationData file = DictationSamples::dictation(
            classe, {"Durand", "Zoé", "01/06/2023", "02/02/2016", "7 ans 3 mois 30 jours"}, "f");
        if (shortText)
            file.bufPart(shortText) = words("c", DictationTexts::expectedCount(shortText));
        // An unchanged editor is open. Charger must close it without asking, and show nothing in
        // its place.
        openEditor(QStringLiteral("brouillon"), false);
        const QString text = TranscriptionFile::write(file);
        // The same text in three byte forms. The UTF-8 BOM row prefixes the three mark bytes to
        // the UTF-8 encoding.
        const QByteArray bytes = encoding == "UTF-8"     ? text.toUtf8()
                               : encoding == "UTF-8 BOM" ? "\xEF\xBB\xBF" + text.toUtf8()
                                                         : Cp1252::encode(text);
        m_fx->dialogs.openFiles << writeTranscription("VAVA Zoé Durand.txt", bytes);

        click(m_zeri->ButCharger);
        QVERIFY(!existingInstance<WinText>()); // closed first, nothing shown
        // The open dialog is offered the single "text" filter.
        QCOMPARE(m_fx->dialogs.openFilters, QStringList{"text"});
        if (shortText)
            QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{DictationTexts::tooFewMessage(shortText)});
        else
            QVERIFY(m_fx->dialogs.messages.isEmpty());
        DictationData expected = file;
        // TexteDictee is copied from the window. The test fixes every other field of the loaded
        // record, but not this one.
        expected.TexteDictee = m_zeri->Data.TexteDictee;
        QCOMPARE(m_zeri->Data, expected);
        // The title is the first name, the family name, " : " and the pass date. Lancer is enabled
        // only when every count is right.
        QCOMPARE(shown(m_zeri), (Shown{"Zoé Durand : 01/06/2023", true, shortText == 0}));
    }

    // A transcription saved from the editor as plain text reads back as the
    // record it was made from, no-break spaces in names and texts included.
    void aSavedTranscriptionReadsBackTheSameRecord()
    {
        // No-break spaces sit inside both names, to show they survive a save in the editor and a
        // reload.
        DictationData made = DictationSamples::dictation(
            "CE1", {"Du\u00a0Pont", "Zoé\u00a0Anne", "01/06/2023", "02/02/2016", "7 ans"}, "f");
        // Replaces the first ordinary space of text 2 with a no-break space.
        made.BufPart2[made.BufPart2.indexOf(u' ')] = QChar(QChar::Nbsp);
        made.BufPart4 += QStringLiteral("\u00a0!");
        const QString text = TranscriptionFile::write(made);
        // IsRtf false makes FileSave write plain text, not rich text.
        openEditor(text, true)->IsRtf = false;
        const QString path = m_fx->dir.filePath(QStringLiteral("VAVA Zoé Du Pont.txt"));
        // The fixture's save dialog answers with this path.
        m_fx->dialogs.saveFiles << path;
        QVERIFY(GuiTest::triggerMenu(existingInstance<WinText>(), QStringLiteral("FileSave")));
        // The no-break space is stored as the single byte A0 (UTF-8 would write C2 A0), so the
        // editor saved Windows-1252 bytes.
        QVERIFY(GuiTest::readFile(path).contains("Nom : Du\xa0Pont"));

        m_fx->dialogs.openFiles << path;
        click(m_zeri->ButCharger);
        // The expected record and messages come from reading the same text directly. The round
        // trip through the editor's file must change nothing the reader sees.
        const TranscriptionFile::Load expected = TranscriptionFile::read(text, DictationData());
        QCOMPARE(m_fx->dialogs.messageTexts(), expected.messages);
        QCOMPARE(m_zeri->Data.Nom, QStringLiteral("Du\u00a0Pont"));
        QCOMPARE(m_zeri->Data.Prenom, QStringLiteral("Zoé\u00a0Anne"));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(m_zeri->Data.bufPart(k), expected.data.bufPart(k));
    }

    // The pupil's names, from a file or typed, show as written, never read
    // as markup.
    void thePupilShowsAsWritten()
    {
        const DictationData file = DictationSamples::dictation(
            QStringLiteral("CE1"), {"<b>Durand</b>", "a < b et c > d", "01/06/2023", "02/02/2016", "7 ans"}, "f");
        m_fx->dialogs.openFiles << writeTranscription("VAVA.txt", transcriptionOf(file));
        click(m_zeri->ButCharger);
        // The title must show the tag text and the comparison signs literally, in first-name,
        // family-name, date order.
        QVERIFY(GuiTest::showsAsWritten(m_zeri->TitreDICT, QStringLiteral("a < b et c > d <b>Durand</b> : 01/06/2023")));
    }

    void chargerRefusesAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("message");
        const DictationData d = DictationSamples::dictation("CP", {"Durand", "Zoé", "01/06/2023", "", ""});
        const QByteArray whole = Cp1252::encode(TranscriptionFile::write(d));
        // Keeps the bytes up to the line end before the blank line that opens text 3. The file
        // stops after text 2, and the message quotes that last line read.
        const QByteArray truncated = whole.left(whole.indexOf("\n\n#3") + 1);
        QTest::newRow("truncated") << truncated
                                   << QString("Fichier invalide\n Ligne lue : " + rightText(2));
        QTest::newRow("UTF-8, other header") << QString("$$ Transcription Dictée\n").toUtf8()
                                             << QString("Fichier invalide\n Ligne lue : $$ Transcription Dictée");
        QTest::newRow("empty file") << QByteArray("\n") << "Fichier invalide\n Ligne lue : ";
        // The literal is split after \xe9 so the following "e" is not read as part of the hex
        // escape. E9 is é in Windows-1252.
        QTest::newRow("unknown class") << QByteArray("$$ Transcription Dict\xe9" "e RIDIZOV R\r\nClasse : CM1\r\n#1\r\n")
                                       << "Fichier invalide\n Ligne lue : Classe : CM1";
        // A 1 MiB run with no line end. The message quotes only the first 200 characters.
        QTest::newRow("1 MB line without a line end") << QByteArray(1 << 20, 'x')
                                                      << "Fichier invalide\n Ligne lue : " + QString(200, u'x');
    }

    void chargerRefusesAndChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        hold();
        const DictationData before = m_zeri->Data;
        const Shown beforeShown = shown(m_zeri);
        m_fx->dialogs.openFiles << writeTranscription("dictée.txt", bytes);
        click(m_zeri->ButCharger);
        // Exactly one message, with this title and the default icon.
        QCOMPARE(m_fx->dialogs.messages.size(), 1);
        QCOMPARE(m_fx->dialogs.messages[0].text, message);
        QCOMPARE(m_fx->dialogs.messages[0].title, QStringLiteral("Erreur fichier Dictée"));
        QCOMPARE(m_fx->dialogs.messages[0].icon, MsgIcon::Default);
        // A refused file leaves both the record and the window exactly as hold set them.
        QCOMPARE(m_zeri->Data, before);
        QCOMPARE(shown(m_zeri), beforeShown);
    }

    // The window closed while the editor asks about its text: "Charger"
    // stops there, with no open dialog and nothing read.
    void chargerStopsWhenTheWindowClosedDuringTheEditorsQuestion()
    {
        // A changed text makes Charger ask the editor's question before doing anything else.
        openEditor(QStringLiteral("brouillon"), true);
        // The handler clears itself first, so only this question triggers it. It then closes the
        // dictation window while the question is pending.
        m_fx->dialogs.onQuestion = [this](const QuestionSpec &) {
            m_fx->dialogs.onQuestion = nullptr;
            m_zeri->close();
        };
        click(m_zeri->ButCharger);
        QCOMPARE(m_fx->dialogs.questions.size(), 1);
        // No filter was recorded, so the open dialog was never shown.
        QVERIFY(m_fx->dialogs.openFilters.isEmpty());
        QVERIFY(!existingInstance<WinZERI>());
    }

    void chargerUnreadableOrCancelled()
    {
        hold();
        const DictationData before = m_zeri->Data;
        const Shown beforeShown = shown(m_zeri);
        // No open file is queued, so the fixture's open dialog returns nothing. That run must show
        // no message and change nothing.
        click(m_zeri->ButCharger); // the open dialog is cancelled
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        // A folder named like a text file can be chosen but not read.
        QDir(m_fx->dir.path()).mkdir("dossier.txt");
        m_fx->dialogs.openFiles << m_fx->dir.filePath("dossier.txt");
        click(m_zeri->ButCharger);
        QCOMPARE(m_fx->dialogs.messages.size(), 1);
        // Only the start of the message is fixed: the unread name follows the fixed words.
        QVERIFY(m_fx->dialogs.messages[0].text.startsWith("Fichier invalide\nImpossible de lire le fichier dossier.txt"));
        QCOMPARE(m_zeri->Data, before);
        QCOMPARE(shown(m_zeri), beforeShown);
    }

    // ------------------------------------------------ "Créer" and "Editer"

    void creerBothConfirmed_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lines");
        // lines is the number of '\n' in the generated transcription: 21 for CP, 24 for CE1 and
        // CE2.
        QTest::newRow("CP") << 0 << "CP" << 21;
        QTest::newRow("CE1") << 1 << "CE1" << 24;
        QTest::newRow("CE2") << 2 << "CE2" << 24;
    }

    void creerBothConfirmed()
    {
        QFETCH(int, classe);
        QFETCH(QString, code);
        QFETCH(int, lines);
        hold(); // an earlier CE1 dictation: its texts must not survive
        // Lancer starts disabled, so the final check proves the confirmed entry enabled it.
        m_zeri->ButLancer->setEnabled(false);
        click(m_zeri->ButCreer);
        identify("Zoé", "Durand", classe);
        // No editor is shown between the two dialogs. The transcription appears only after the
        // entry is confirmed.
        QVERIFY(!existingInstance<WinText>());
        enter(rightTexts(code, "n"));
        QVERIFY(m_fx->dialogs.messages.isEmpty());

        const DictationData &d = m_zeri->Data;
        QCOMPARE(d.Nom, QStringLiteral("Durand"));
        QCOMPARE(d.Prenom, QStringLiteral("Zoé"));
        QCOMPARE(d.Classe, code);
        // Computed from the birth and pass dates: 15/03/2016 to 04/03/2024 is 7 years and 11
        // months to 15/02/2024, then 14 days left of February 2024's 29, plus 4, gives 18 days.
        QCOMPARE(d.Age, QStringLiteral("7 ans 11 mois 18 jours"));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(d.bufPart(k), DictationTexts::classTexts(code).contains(k) ? rightText(k, "n") : QString());
        // A confirmed Créer ends with both flags cleared.
        QVERIFY(!d.Abandon);
        QVERIFY(!d.Edition);
        QCOMPARE(shown(m_zeri), (Shown{"Zoé Durand : 04/03/2024", true, true}));

        // TexteDictee is exactly the writer's text for the new record, the same form Charger reads
        // back.
        QCOMPARE(d.TexteDictee, TranscriptionFile::write(d));
        QCOMPARE(d.TexteDictee.count('\n'), lines);
        // The editor is titled "VAVA " followed by the first and family names. Its text is marked
        // changed and bound to no file.
        QVERIFY(shownInTheEditor("VAVA Zoé Durand", d.TexteDictee, true));
    }

    // Each way through the protocol, as the window shows it afterwards. A
    // cancelled identification or entry leaves the earlier dictation whole:
    // "Lancer" never corrects texts under another pupil's name or class.
    void protocolWays_data()
    {
        QTest::addColumn<bool>("edition");
        QTest::addColumn<bool>("identOk");
        QTest::addColumn<bool>("entryOk");
        // Six rows: three outcomes for each of Créer and Editer.
        for (bool edition : {false, true}) {
            const char *mode = edition ? "Editer: " : "Créer: ";
            QTest::newRow(qPrintable(QString(mode) + "identification cancelled")) << edition << false << false;
            QTest::newRow(qPrintable(QString(mode) + "entry cancelled")) << edition << true << false;
            QTest::newRow(qPrintable(QString(mode) + "both confirmed")) << edition << true << true;
        }
    }

    void protocolWays()
    {
        QFETCH(bool, edition);
        QFETCH(bool, identOk);
        QFETCH(bool, entryOk);
        // Holding CP while the runs pick CE2 makes the entry window's shown text parts reveal
        // which class it was built for.
        hold(QStringLiteral("CP"));
        const DictationData before = m_zeri->Data;
        const Shown beforeShown = shown(m_zeri);
        // A changed editor text: the protocol must close the editor and ask about its text once.
        openEditor(QStringLiteral("mon texte"), true);

        click(edition ? m_zeri->ButEditer : m_zeri->ButCreer);
        // Abandon is set as soon as the button is pressed, before any dialog answers. It is still
        // set after a cancelled run.
        QVERIFY(m_zeri->Data.Abandon);
        QCOMPARE(m_zeri->Data.Edition, edition);
        identify("Zoé", "Durand", 2, identOk);
        if (identOk) {
            // The editor went through its closing between the dialogs,
            // asking without "Annuler" while the dictation window is open.
            QVERIFY(!existingInstance<WinText>());
            QCOMPARE(m_fx->dialogs.questions.size(), 1);
            // The question has no "Annuler", so the editor cannot refuse to close between the
            // dialogs.
            QVERIFY(!m_fx->dialogs.questions[0].showCancel);
            WinCreerDICT *entry = existingInstance<WinCreerDICT>();
            QVERIFY(entry);
            // The entry window shows the class just chosen.
            QVERIFY(!entry->TextPart1->isVisibleTo(entry));
            QVERIFY(entry->TextPart5->isVisibleTo(entry));
            if (edition)
                QCOMPARE(entry->TextPart2->toPlainText(), before.BufPart2);
            enter(rightTexts("CE2", "n"), entryOk);
        } else {
            // A cancelled identification never reaches the entry, and the user's editor and its
            // text stay as they were.
            QVERIFY(!existingInstance<WinCreerDICT>());
            WinText *editor = existingInstance<WinText>();
            QVERIFY(editor);
            QCOMPARE(editor->TextField->toPlainText(), QStringLiteral("mon texte"));
        }

        if (identOk && entryOk) {
            QCOMPARE(m_zeri->Data.Nom, QStringLiteral("Durand"));
            QCOMPARE(m_zeri->Data.Classe, QStringLiteral("CE2"));
            QCOMPARE(m_zeri->Data.BufPart1, QString());
            QCOMPARE(m_zeri->Data.BufPart5, rightText(5, "n"));
            QCOMPARE(shown(m_zeri), (Shown{"Zoé Durand : 04/03/2024", true, true}));
            // After both confirmations the editor is back, now holding the new transcription.
            QVERIFY(existingInstance<WinText>());
            return;
        }
        // A cancelled run keeps the whole held record, apart from the Abandon and Edition flags
        // the button press set.
        DictationData expected = before;
        expected.Abandon = true;
        expected.Edition = edition;
        QCOMPARE(m_zeri->Data, expected);
        QCOMPARE(shown(m_zeri), beforeShown);
        if (identOk)
            QVERIFY(!existingInstance<WinText>());
    }

    void editerShowsTheStoredTextsAfterALoadWithAWrongCount()
    {
        // A CE1 file whose text 3 has only 3 words. The load reports it as too few but keeps the
        // record.
        DictationData file = DictationSamples::dictation("CE1", {"Durand", "Zoé", "01/06/2023", "02/02/2016", ""}, "f");
        file.BufPart3 = words("c", 3);
        m_fx->dialogs.openFiles << writeTranscription("f.txt", transcriptionOf(file));
        click(m_zeri->ButCharger);
        // After this load Editer is enabled and Lancer is not.
        QCOMPARE(shown(m_zeri), (Shown{"Zoé Durand : 01/06/2023", true, false}));
        // Drops the load's message, so the entry's own refusal is the only one counted.
        m_fx->dialogs.messages.clear();

        click(m_zeri->ButEditer);
        GuiTest::drive<WinIdentEleve>([](WinIdentEleve *d) {
            QCOMPARE(d->EditNom->text(), QStringLiteral("Durand"));
            // Index 1 is CE1, filled in from the loaded record.
            QCOMPARE(d->PopupClasse->currentIndex(), 1);
            d->BoutonOK->click();
        });
        GuiTest::drive<WinCreerDICT>([this](WinCreerDICT *w) {
            QCOMPARE(w->TextPart3->toPlainText(), words("c", 3));
            w->ButCont->click(); // refused: text 3 is short
            QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{DictationTexts::tooFewMessage(3)});
            // The refused entry window stays open so the text can be corrected.
            QVERIFY(!w->isClosed());
            w->TextPart3->setPlainText(rightText(3, "g"));
            w->ButCont->click();
        });
        QCOMPARE(m_zeri->Data.BufPart3, rightText(3, "g"));
        QCOMPARE(shown(m_zeri), (Shown{"Zoé Durand : 01/06/2023", true, true}));
        // Edition stays set after a confirmed Editer.
        QVERIFY(m_zeri->Data.Edition);
        QVERIFY(existingInstance<WinText>());
    }

    // The dictation window closes while a dialog of the protocol waits: the
    // dialog closes with it, nothing is made, and a dictation window opened
    // afresh works with dialogs of its own, bound to its own data.
    void windowClosedWhileADialogWaits_data()
    {
        QTest::addColumn<bool>("duringEntry");
        QTest::addColumn<bool>("reopen");
        QTest::newRow("identification, closed") << false << false;
        QTest::newRow("identification, reopened") << false << true;
        QTest::newRow("entry, closed") << true << false;
        QTest::newRow("entry, reopened") << true << true;
    }

    void windowClosedWhileADialogWaits()
    {
        QFETCH(bool, duringEntry);
        QFETCH(bool, reopen);
        // No hold here, so the window's record starts empty.
        click(m_zeri->ButCreer);
        if (duringEntry)
            identify("Zoé", "Durand", 0);
        // A QPointer, because closing the dictation window may delete the dialog rather than just
        // close it. Either outcome passes.
        QPointer<VxWindow> waiting = openDialog(duringEntry);
        QVERIFY(waiting);
        m_zeri->close();
        QVERIFY(!waiting || waiting->isClosed());
        // Neither dialog remains as an instance after the window closes.
        QVERIFY(!openDialog(false) && !openDialog(true));
        GuiTest::settle();
        QVERIFY(!existingInstance<WinText>());
        // Waits until the closed window is actually deleted, which happens after the close
        // returns.
        QTRY_VERIFY(!m_zeri);
        if (!reopen)
            return;

        WinZERI *fresh = sharedInstance<WinZERI>();
        QCOMPARE(fresh->Data, DictationData());
        QCOMPARE(shown(fresh), (Shown{kNoDictation, false, false}));
        click(fresh->ButCreer);
        GuiTest::drive<WinIdentEleve>([](WinIdentEleve *d) {
            // An empty first name shows this dialog was newly made, not the dialog of the closed
            // window.
            QVERIFY(d->EditPrenom->text().isEmpty()); // a new dialog, not the closed window's
            d->EditPrenom->setText("Jules");
            d->EditNom->setText("Petit");
            d->EditDate->setText(QStringLiteral("04/03/2024"));
            d->EditNaiss->setText(QStringLiteral("15/03/2016"));
            d->PopupClasse->setCurrentIndex(1);
            d->BoutonOK->click();
        });
        WinCreerDICT *entry = existingInstance<WinCreerDICT>();
        QVERIFY(entry);
        // CE1 shows text 4 but not text 5.
        QVERIFY(entry->TextPart4->isVisibleTo(entry)); // the class just chosen, CE1
        QVERIFY(!entry->TextPart5->isVisibleTo(entry));
        // The entry must fill the new window's record and editor, proving the new dialogs are
        // bound to it.
        enter(rightTexts("CE1", "n"));
        QCOMPARE(fresh->Data.Nom, QStringLiteral("Petit"));
        QCOMPARE(fresh->Data.Classe, QStringLiteral("CE1"));
        QCOMPARE(fresh->Data.BufPart4, rightText(4, "n"));
        QCOMPARE(shown(fresh), (Shown{"Jules Petit : 04/03/2024", true, true}));
        QVERIFY(shownInTheEditor("VAVA Jules Petit", fresh->Data.TexteDictee, true));
    }

    // While a dialog of "Créer" or "Editer" waits, the buttons that would
    // replace the dictation under it are disabled and a second "Créer"
    // starts nothing; the run then ends as if alone, and the buttons take
    // back their state.
    void buttonsWaitForTheDialogs_data()
    {
        QTest::addColumn<bool>("edition");
        QTest::addColumn<bool>("duringEntry");
        QTest::addColumn<bool>("confirm");
        for (bool edition : {false, true}) {
            for (bool duringEntry : {false, true}) {
                for (bool confirm : {false, true}) {
                    const QString row = QString(edition ? "Editer" : "Créer")
                                      + (duringEntry ? ", entry" : ", identification")
                                      + (confirm ? ", confirmed" : ", cancelled");
                    QTest::newRow(qPrintable(row)) << edition << duringEntry << confirm;
                }
            }
        }
    }

    void buttonsWaitForTheDialogs()
    {
        QFETCH(bool, edition);
        QFETCH(bool, duringEntry);
        QFETCH(bool, confirm);
        hold(QStringLiteral("CP"));
        m_zeri->ButLancer->setEnabled(false); // a load with a wrong count
        const DictationData before = m_zeri->Data;
        const Shown beforeShown = shown(m_zeri);

        click(edition ? m_zeri->ButEditer : m_zeri->ButCreer);
        if (duringEntry)
            identify("Zoé", "Durand", 2);
        VxWindow *waiting = openDialog(duringEntry);
        QVERIFY(waiting);
        // isBusy reports that a protocol dialog is pending.
        QVERIFY(m_zeri->isBusy());
        // Créer, Charger, Editer and Lancer are disabled; Fermer, Liste and Générer stay usable.
        for (QPushButton *b : {m_zeri->ButCreer, m_zeri->ButCharger, m_zeri->ButEditer, m_zeri->ButLancer})
            QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
        for (QPushButton *b : {m_zeri->BotQuit, m_zeri->BoutPhon, m_zeri->BoutGenerer})
            QVERIFY2(b->isEnabled(), qPrintable(b->text()));

        // A second "Créer", by its button or by its handler, starts nothing.
        click(m_zeri->ButCreer);
        // Calls the handler directly, since the mouse click on the disabled button is never
        // delivered. The handler itself must refuse to start a second run.
        m_zeri->ButCreer_Action();
        GuiTest::settle();
        // The same dialog still waits, and the other one was not opened.
        QCOMPARE(openDialog(duringEntry), waiting);
        QVERIFY(!openDialog(!duringEntry));
        // Edition keeps this run's value. A second Créer that had started would have set it false.
        QCOMPARE(m_zeri->Data.Edition, edition);

        if (!duringEntry)
            identify("Zoé", "Durand", 2, confirm);
        // After a confirmed identification the window stays busy until the entry answers.
        if (!duringEntry && confirm)
            QVERIFY(m_zeri->isBusy()); // on to the entry
        // The entry is reached when it was already waiting, or after a confirmed identification.
        if (duringEntry || confirm)
            enter(rightTexts("CE2", "n"), confirm);
        // Busy ends and the replacing buttons come back, whether the run was confirmed or
        // cancelled.
        QVERIFY(!m_zeri->isBusy());
        QVERIFY(m_zeri->ButCreer->isEnabled());
        QVERIFY(m_zeri->ButCharger->isEnabled());
        if (confirm) {
            QCOMPARE(m_zeri->Data.Nom, QStringLiteral("Durand"));
            QCOMPARE(m_zeri->Data.Classe, QStringLiteral("CE2"));
            QCOMPARE(m_zeri->Data.BufPart5, rightText(5, "n"));
            QCOMPARE(shown(m_zeri), (Shown{"Zoé Durand : 04/03/2024", true, true}));
            QVERIFY(shownInTheEditor("VAVA Zoé Durand", m_zeri->Data.TexteDictee, true));
            return;
        }
        DictationData expected = before;
        expected.Abandon = true;
        expected.Edition = edition;
        QCOMPARE(m_zeri->Data, expected);
        QCOMPARE(shown(m_zeri), beforeShown);
        // No editor was open before, and a cancelled run opens none.
        QVERIFY(!existingInstance<WinText>());
    }

    // A dialog of the protocol left open by an earlier use, bound to other
    // data, is closed and never stands in for this window's own.
    void staleDialogIsNotReused_data()
    {
        QTest::addColumn<bool>("entry");
        QTest::newRow("identification") << false;
        QTest::newRow("entry") << true;
    }

    void staleDialogIsNotReused()
    {
        QFETCH(bool, entry);
        // Another record the stale dialog is bound to. The check at the end proves it is never
        // written.
        auto elsewhere = std::make_shared<DictationData>();
        elsewhere->Classe = QStringLiteral("CP");
        elsewhere->Abandon = true;
        QPointer<VxWindow> stale;
        // sharedInstance with a setup lambda creates the dialog already bound to the other record.
        if (entry)
            stale = sharedInstance<WinCreerDICT>([&](WinCreerDICT *w) { w->Dictation = elsewhere; });
        else
            stale = sharedInstance<WinIdentEleve>([&](WinIdentEleve *w) { w->Dictation = elsewhere; });

        click(m_zeri->ButCreer);
        // A stale identification dialog must be gone as soon as Créer is pressed. A stale entry
        // window only has to be gone once the identification is confirmed.
        if (!entry)
            QVERIFY(!stale || stale->isClosed());
        identify("Zoé", "Durand", 2);
        QVERIFY(!stale || stale->isClosed());
        WinCreerDICT *texts = existingInstance<WinCreerDICT>();
        // The entry window is a different one from the stale window, and it reflects the CE2 just
        // chosen.
        QVERIFY(texts && texts != stale);
        QVERIFY(texts->TextPart5->isVisibleTo(texts)); // CE2, as just identified
        enter(rightTexts("CE2", "n"));
        QCOMPARE(m_zeri->Data.Nom, QStringLiteral("Durand"));
        QCOMPARE(m_zeri->Data.BufPart5, rightText(5, "n"));
        QVERIFY(shownInTheEditor("VAVA Zoé Durand", m_zeri->Data.TexteDictee, true));
        // The other record keeps its empty name and its Abandon flag.
        QCOMPARE(elsewhere->Nom, QString());
        QVERIFY(elsewhere->Abandon);
    }

    // ------------------------------------------------------------- "Liste"

    void liste()
    {
        // The list file init wrote before the main window started.
        const QString path = m_fx->dir.filePath("phonétique.txt");
        WinText *editor = openEditor(QStringLiteral("mon texte"), false);
        // The startup list is not empty, so the dictation's toolbar item starts enabled.
        QVERIFY(toolbar()->ToolZERI->isEnabled());

        // Missing: the four-line message, nothing changes, the editor stays.
        QFile::remove(path);
        click(m_zeri->BoutPhon);
        // The refusal message has no title.
        QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{StartupRules::messagePhonetiqueMissing()});
        QVERIFY(m_fx->dialogs.messages[0].title.isEmpty());
        // A failed reload keeps the list loaded at startup.
        QCOMPARE(winMain()->ListePhon, QStringLiteral("@chat\r\nchat\r\n"));
        QCOMPARE(existingInstance<WinText>(), editor);
        QCOMPARE(editor->TextField->toPlainText(), QStringLiteral("mon texte"));

        // Unreadable (a folder of that name): the same.
        QVERIFY(QDir(m_fx->dir.path()).mkdir("phonétique.txt"));
        m_fx->dialogs.messages.clear();
        click(m_zeri->BoutPhon);
        QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{StartupRules::messagePhonetiqueMissing()});
        QCOMPARE(winMain()->ListePhon, QStringLiteral("@chat\r\nchat\r\n"));
        QCOMPARE(existingInstance<WinText>(), editor);
        QVERIFY(QDir(m_fx->dir.path()).rmdir("phonétique.txt"));

        // Empty: an empty document, and the dictation's items go grey.
        GuiTest::writeFile(path, "");
        m_fx->dialogs.messages.clear();
        click(m_zeri->BoutPhon);
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        WinText *shownList = existingInstance<WinText>();
        QVERIFY(shownList && shownList != editor);
        QCOMPARE(shownList->TextField->toPlainText(), QString());
        QVERIFY(winMain()->ListePhon.isEmpty());
        // An empty list greys both the toolbar item and the OptionsZOZID menu item.
        QVERIFY(!toolbar()->ToolZERI->isEnabled());
        QVERIFY(!GuiTest::menuItem(winMain(), "OptionsZOZID")->isEnabled());
        QVERIFY(existingInstance<WinZERI>());

        // Good again: the list, byte for byte in Windows-1252, line ends kept.
        GuiTest::writeFile(path, "@d\xe9j\xe0\r\nd\xe9j\xe0 dej\xe0\n");
        click(m_zeri->BoutPhon);
        QCOMPARE(winMain()->ListePhon, QStringLiteral("@déjà\r\ndéjà dejà\n"));
        QVERIFY(toolbar()->ToolZERI->isEnabled());
        // The menu item is refreshed only by updateMenus, while the toolbar item follows at once.
        winMain()->updateMenus();
        QVERIFY(GuiTest::menuItem(winMain(), "OptionsZOZID")->isEnabled());
        // The editor's plain text has single \n line ends. It is titled with the file name,
        // unchanged and bound to no file.
        QVERIFY(shownInTheEditor("phonétique.txt", "@déjà\ndéjà dejà\n", false));
    }

    // ----------------------------------------------------------- "Générer"

    void genererWithoutEditorShowsIt()
    {
        // With no editor open, Générer shows a message and opens an empty editor instead of
        // generating.
        click(m_zeri->BoutGenerer);
        QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{SyllableGroups::messageEditorClosed()});
        WinText *editor = existingInstance<WinText>();
        QVERIFY(editor && editor->isVisible());
        QVERIFY(editor->TextField->toPlainText().isEmpty());
    }

    void genererInTheEditor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");  // empty: refused
        QTest::addColumn<QString>("message");
        // Each typed line is echoed with a trailing space, then a blank line, then every group.
        // The first line varies fastest: a c e, b c e, a c f, b c f give "ace bce acf bcf ".
        QTest::newRow("three typed lines") << "a b\nc\ne f\n" << "a b \nc \ne f \n\nace bce acf bcf " << "";
        QTest::newRow("last line without break") << "ba bo\nti tu" << "ba bo \nti tu \n\nbati boti batu botu " << "";
        // One line is refused, and so are five.
        QTest::newRow("one line") << "ba bo" << "" << SyllableGroups::messageTooFewLines();
        QTest::newRow("five lines") << "a\nb\nc\nd\ne\n" << "" << SyllableGroups::messageTooManyLines();
        QString many;
        // 9091 syllables on the second line times 11 on the first give 100 001 groups, which is
        // refused.
        for (int i = 0; i < 9091; ++i)
            many += "x ";
        QTest::newRow("100 001 groups") << "a b c d e f g h i j k\n" + many.trimmed() + "\n" << ""
                                        << SyllableGroups::messageTooManyGroups();
    }

    void genererInTheEditor()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, message);
        // An unchanged text, a custom title and a bound file, to see what Générer keeps and what
        // it resets.
        WinText *editor = openEditor(typed, false);
        editor->setWindowTitle("Mes syllabes");
        editor->Document = m_fx->dir.filePath("syllabes.txt");
        click(m_zeri->BoutGenerer);
        QCOMPARE(existingInstance<WinText>(), editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Mes syllabes"));
        // A refusal leaves the text, the changed flag and the bound file untouched.
        if (result.isEmpty()) {
            QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{message});
            QCOMPARE(editor->TextField->toPlainText(), typed);
            QVERIFY(!editor->TextHasChanged);
            QVERIFY(!editor->Document.isEmpty());
            return;
        }
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        // Success replaces the text, marks it changed and plain, unbinds the file, and keeps the
        // editor's title.
        QCOMPARE(editor->TextField->toPlainText(), result);
        QVERIFY(editor->TextHasChanged);
        QVERIFY(!editor->IsRtf);
        QVERIFY(editor->Document.isEmpty());
    }
};

// Creates the application and runs every private slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestWinZeri)
#include "test_win_zeri.moc"
