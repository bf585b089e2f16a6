#include "CorrectionRun.h"

#include "app/ShowAndWait.h"
#include "app/WinMain.h"
#include "dictation/Correction.h"
#include "dictation/ReportStyle.h"
#include "editor/DocumentHandOver.h"
#include "editor/WinText.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The run's only wait. Nothing follows it: by the time the report closes,
// the dictation window and its data may be gone, or a second "Lancer" may
// have rebuilt them.
QCoro::Task<> waitOnReport(QPointer<WinText> editor)
{
    co_await showAndWait(editor);
}

} // namespace

// Not a coroutine itself: everything up to the wait runs at once, while
// `data` is certainly alive, and only the wait is handed back.
QCoro::Task<> runCorrection(DictationData &data)
{
    // The editor's question about unsaved text comes first; while the
    // dictation window is open it has no cancel button, so the editor goes.
    if (!closeEditor())
        return waitOnReport(nullptr);

    const CorrectionResult result = correctDictation(data, winMain()->ListePhon);
    data.TexteDictee = result.report;
    data.indexPH = result.indexPH;

    WinText *editor = putDocument({
        .text = result.report,
        .title = QStringLiteral("Correction dictée ") + data.Prenom + u' ' + data.Nom,
        .textHasChanged = HandOverFlag::True,
        .isRtf = HandOverFlag::True,
    });
    if (!editor)
        return waitOnReport(nullptr);
    styleReport(editor->TextField->document(), result);
    // A fresh cursor at the start takes the title's look, so that typing
    // there and the formatting bar follow the styles.
    editor->TextField->setTextCursor(QTextCursor(editor->TextField->document()));
    editor->TextField_SelChange();
    return waitOnReport(editor);
}
