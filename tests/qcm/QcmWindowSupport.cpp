/*
 * Sets up the QCM window tests and builds the scripts that the reader refuses partway through. The
 * fixture opens the main window and takes the shared QCM window. loadScript sends a script file
 * through the faked open dialog and the "Charger" button. halfLoadingScripts builds each refused
 * script by changing one part of a fixture script, and addHalfLoadingRows turns those scripts into
 * data rows.
 */
#include "QcmWindowSupport.h"

#include "ScriptFixture.h"

#include "app/Cp1252.h"
#include "app/SharedInstance.h"
#include "qcm/WinChargeQCM.h"

#include <QPushButton>
#include <QTest>

QcmWindowFixture::QcmWindowFixture()
{
    startMainWindow();
    qcm = sharedInstance<WinChargeQCM>();
}

void QcmWindowFixture::loadScript(const QByteArray &bytes, const QString &name)
{
    const QString path = dir.filePath(name);
    GuiTest::writeFile(path, bytes);
    // The path is queued before the click so that the dialog the button opens can answer with it.
    dialogs.openFiles.enqueue(path);
    QTest::mouseClick(qcm->ButCharger, Qt::LeftButton);
}

QList<std::pair<const char *, QByteArray>> halfLoadingScripts()
{
    ScriptFixture sevenNotes = ScriptFixture::small();
    sevenNotes.nbN = QStringLiteral("7");
    ScriptFixture hugeCount = ScriptFixture::small();
    hugeCount.nbN = QStringLiteral("99999999999");
    ScriptFixture badAnswer = ScriptFixture::generated(4, 3, 1);
    badAnswer.titre = QStringLiteral("Refusé");
    // Item 3's line for its only note names choice 5, but the item has only 3 choices; every count
    // in the header stays in range.
    badAnswer.items[2].answers[0] = QStringLiteral("5");
    // Keeps the small script's text up to the first "//Commentaire" line, so the file ends just
    // after the title's value.
    const QString cut = ScriptFixture::small().text().section(QStringLiteral("//Commentaire"), 0, 0);
    return {{"7 notes", sevenNotes.bytes()},
            {"99999999999 notes", hugeCount.bytes()},
            {"an answer line, counts in range", badAnswer.bytes()},
            {"cut after the title", Cp1252::encode(cut)}};
}

void addHalfLoadingRows()
{
    QTest::addColumn<QByteArray>("refusedScript");
    for (const auto &[name, bytes] : halfLoadingScripts())
        QTest::newRow(name) << bytes;
}
