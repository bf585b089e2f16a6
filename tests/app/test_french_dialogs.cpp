// The real dialogs of the program, under the application object the program
// makes, run as by an English-speaking user: every text of Qt's own windows,
// dates and sizes included, must still be French.
#include "app/App.h"
#include "app/Dialogs.h"
#include "support/GuiTestSupport.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Returns the first visible top-level widget of type W, or nullptr if there is none. Hidden
// instances are skipped, so a dialog that was built but is not showing is never picked.
template<class W>
W *shownDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<W *>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

// Looks up a label by its object name. If the label is absent, it returns a marker naming that
// label instead of an empty string, so a failed comparison shows which label could not be found.
QString labelText(QWidget *dialog, const char *name)
{
    auto *l = dialog->findChild<QLabel *>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

} // namespace

// Runs under the App object that main builds after it has set an English environment, so each
// check sees the locale and translators that App installed.
class TestFrenchDialogs : public QObject
{
    Q_OBJECT

private slots:
    void theSystemLocaleIsFrenchAndTheEnvironmentTheUsers()
    {
        // Asks for the system locale, not the default one: it must be French even though LANG says
        // en_GB.
        const QLocale system = QLocale::system();
        QCOMPARE(system.language(), QLocale::French);
        QCOMPARE(system.formattedDataSize(500), QStringLiteral("500 octets"));
        // The short date-time format is day/month/year with a 24-hour clock, as the expected
        // string shows for the twelfth of December at 10:05.
        QCOMPARE(system.toString(QDateTime(QDate(2024, 12, 12), QTime(10, 5)), QLocale::ShortFormat),
                 QStringLiteral("12/12/2024 10:05"));
        // The default locale is checked as well, since widgets with no locale of their own format
        // numbers and dates through it.
        QCOMPARE(QLocale().language(), QLocale::French);
        // The rest of the system keeps the user's settings.
        QCOMPARE(qgetenv("LANG"), QByteArray("en_GB.UTF-8"));
        QVERIFY(!qEnvironmentVariableIsSet("LC_ALL"));
        // LC_TIME is still the "C" value set in main, so French dates do not come from rewriting
        // the environment.
        QCOMPARE(qgetenv("LC_TIME"), QByteArray("C"));
    }

    void qtTextsAreFrenchGapsIncluded()
    {
        // Qt's own translation contexts are asked directly. QPlatformTheme holds the standard
        // button texts and QFileDialog the dialog's labels, including the French space before the
        // colon.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Voir dans :"));
        // Provides a path to a folder that exists, so the icon provider describes it as a folder.
        QTemporaryDir dir;
        QAbstractFileIconProvider icons;
        QCOMPARE(icons.type(QFileInfo(dir.path())), QStringLiteral("Dossier"));
        // Asked for its own texts only.
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Nothing"), QStringLiteral("Nothing"));
    }

    // A new editor offers "text;rtf": the dialog opens on a filter that
    // shows both kinds of document.
    void theOpenDialogShowsEveryTypeOfItsList()
    {
        // These are filled inside the timer callback while openFile's modal loop is running, and
        // read only after openFile has returned.
        QStringList filters;
        QString selected;
        QString title;
        QString lookIn;
        QString typeLabel;
        // A zero-delay timer fires inside the dialog's own event loop, once the dialog is showing.
        // The callback records what it needs and rejects the dialog so that openFile returns.
        QTimer::singleShot(0, this, [&] {
            QFileDialog *d = shownDialog<QFileDialog>();
            QVERIFY(d);
            filters = d->nameFilters();
            selected = d->selectedNameFilter();
            title = d->windowTitle();
            lookIn = labelText(d, "lookInLabel");
            typeLabel = labelText(d, "fileTypeLabel");
            d->reject();
        });
        // "text;rtf" asks for two types. The expected list below shows the result: one combined
        // filter first, then one filter per type.
        const QString picked = Dialogs().openFile(QStringLiteral("text;rtf"));
        // Rejecting the dialog gives an empty path.
        QVERIFY(picked.isEmpty());
        QCOMPARE(filters, QStringList({"Fichiers texte ou RTF (*.txt *.rtf)", "Fichier texte (*.txt)",
                                       "Document RTF (*.rtf)"}));
        // The dialog must open on the combined filter, the first in the list.
        QCOMPARE(selected, filters.first());
        QCOMPARE(title, QStringLiteral("Ouvrir"));
        QCOMPARE(lookIn, QStringLiteral("Voir dans :"));
        QCOMPARE(typeLabel, QStringLiteral("Fichiers de type :"));
    }

    // The save dialog gives a bare name the chosen type's extension itself,
    // so the replace question comes whenever the final name exists.
    void theSaveDialogAddsTheExtensionAndAsksBeforeReplacing_data()
    {
        // filterIndex is the row picked in the type combo: 0 must give the suffix csv and 2 the
        // suffix txt. An empty saved means the save was given up.
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("saved");
        // Example: the csv file exists and the answer is No, so the question is asked, the file
        // dialog stays open and is then rejected, and the result is empty.
        QTest::newRow("csv exists, kept") << 0 << "Couleurs Marie Durand.csv" << false << "";
        QTest::newRow("csv exists, replaced") << 0 << "Couleurs Marie Durand.csv" << true
                                              << "Couleurs Marie Durand.csv";
        QTest::newRow("text chosen, exists, kept") << 2 << "Couleurs Marie Durand.txt" << false << "";
        // Example: the txt type is chosen and only the csv file exists. The final name gets .txt,
        // nothing needs replacing, no question is asked and the txt path is returned.
        QTest::newRow("text chosen, only the csv exists") << 2 << "Couleurs Marie Durand.csv" << false
                                                          << "Couleurs Marie Durand.txt";
        QTest::newRow("csv, only the text exists") << 0 << "Couleurs Marie Durand.txt" << false
                                                   << "Couleurs Marie Durand.csv";
    }

    void theSaveDialogAddsTheExtensionAndAsksBeforeReplacing()
    {
        QFETCH(int, filterIndex);
        QFETCH(QString, existing);
        QFETCH(bool, replace);
        QFETCH(QString, saved);
        // The file already on disk, with known contents checked at the end. Whatever is answered,
        // the dialog only returns a path and must leave the file unchanged.
        QTemporaryDir dir;
        QFile earlier(dir.filePath(existing));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("export précédent");
        earlier.close();

        QString suffix;
        QString question;
        // Timers that have not run when the dialog returns die with it.
        QObject context;
        // Runs inside saveFile's modal loop, after the file dialog is showing.
        QTimer::singleShot(0, &context, [&] {
            QFileDialog *d = shownDialog<QFileDialog>();
            QVERIFY(d);
            auto *types = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            // Chosen as the user chooses it.
            types->setCurrentIndex(filterIndex);
            // setCurrentIndex emits no activated signals, so they are emitted by hand. This lets
            // the dialog's own handling of a user's choice run, which sets the default suffix.
            emit types->activated(filterIndex);
            emit types->textActivated(types->itemText(filterIndex));
            suffix = d->defaultSuffix();
            // Queued before Return is pressed. If accepting opens the replace question in its own
            // modal loop, this timer fires there and answers it.
            QTimer::singleShot(0, &context, [&] {
                if (auto *box = shownDialog<QMessageBox>()) {
                    question = box->text();
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                }
                // After a No the file dialog stays open, so it is rejected to end saveFile with no
                // path.
                if (QFileDialog *still = shownDialog<QFileDialog>(); still && still->isVisible())
                    QTimer::singleShot(0, still, &QDialog::reject);
            });
            // The name as offered, accepted with Return.
            QTest::keyClick(d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
        });
        // The offered name has no extension, so any suffix in the result comes from the chosen
        // type.
        const QString path = Dialogs().saveFile(dir.filePath(QStringLiteral("Couleurs Marie Durand")),
                                                QStringLiteral("csv;text"));
        QCOMPARE(suffix, filterIndex == 2 ? QStringLiteral("txt") : QStringLiteral("csv"));
        QCOMPARE(path, saved.isEmpty() ? QString() : dir.filePath(saved));
        // The question is expected when the final name is the existing file: either it was
        // replaced, so saved equals existing, or the answer was No, so saved is empty.
        const bool asked = existing == saved || saved.isEmpty();
        QCOMPARE(question.isEmpty(), !asked);
        if (asked)
            QVERIFY2(question.contains(existing), qPrintable(question));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("export précédent"));
    }

    // Messages quote lines of files and names typed by the user.
    void aMessageShowsItsTextAsWritten_data() { GuiTest::addMarkupRows(); }

    // Rows come from the support helper. The check is that the label shows each text exactly as
    // written, with no markup read into it.
    void aMessageShowsItsTextAsWritten()
    {
        QFETCH(QString, text);
        // The prefix makes the text look like a quoted line of a file, as real messages do.
        text.prepend(QStringLiteral("Ligne lue : "));
        bool asWritten = false;
        QTimer::singleShot(0, this, [&] {
            QMessageBox *box = shownDialog<QMessageBox>();
            QVERIFY(box);
            asWritten = GuiTest::showsAsWritten(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")), text);
            box->accept();
        });
        // The message takes its text and a title. The timer accepts the box so that this call
        // returns.
        Dialogs().message({text, QStringLiteral("Vernalix")});
        QVERIFY(asWritten);
    }

    void aLongTaskShowsAFrenchProgressWindowThatCancels()
    {
        Dialogs real;
        // The label names the file, whatever its name looks like.
        const QString label = QStringLiteral("Ouverture de <b>grand</b>.rtf…");
        // The caller owns the progress window. The QProgressDialog behind it is found among the
        // top-level widgets; if there are several, the last one found is used.
        const std::unique_ptr<ProgressWindow> progress = real.progress(label);
        // Not shown yet: it shows once the task has lasted a second.
        QProgressDialog *d = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *p = qobject_cast<QProgressDialog *>(w))
                d = p;
        }
        QVERIFY(d);
        // Not visible yet, since the minimum duration of 1000 ms has not passed.
        QVERIFY(!d->isVisible());
        QCOMPARE(d->labelText(), label);
        // The label must show the <b> tags literally, not as bold text.
        QVERIFY(GuiTest::showsAsWritten(d->findChild<QLabel *>(), label));
        QCOMPARE(d->minimumDuration(), 1000);
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        auto *cancel = d->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Annuler"));
        // advance returns true while the task may continue. After Cancel is clicked, the next call
        // returns false.
        QVERIFY(progress->advance(10, 100));
        cancel->click();
        QVERIFY(!progress->advance(20, 100));
    }
};

// Environment variables are set before the App object is built, so anything it reads at start-up
// sees the English settings.
int main(int argc, char **argv)
{
    // An English-speaking user's environment.
    qunsetenv("LC_ALL");
    qputenv("LANG", "en_GB.UTF-8");
    qputenv("LC_TIME", "C");
    qputenv("LANGUAGE", "en");
    App application(argc, argv);
    TestFrenchDialogs test;
    // argc and argv are passed on so that the test runner's options, such as choosing single
    // tests, still work.
    return QTest::qExec(&test, argc, argv);
}

#include "test_french_dialogs.moc"
