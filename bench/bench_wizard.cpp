// What the QCM wizard costs on a full QCM (100 items, six choices, six notes,
// texts of 200 characters): its script text, the conversion of its items to
// new counts, and a fresh item window created, loaded and closed.

#include "GuiBenchmarkMain.h"

#include "app/SharedInstance.h"
#include "qcm/QcmData.h"
#include "qcm/ScriptWriter.h"
#include "qcm/WinCreerListe.h"
#include "qcm/WizardFirstStep.h"
#include "qcm/WizardRun.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

QString text200(const QString &start)
{
    // Pads with 'e' up to 200 characters; a longer start is kept whole, because leftJustified does
    // not truncate by default.
    return start.leftJustified(200, QLatin1Char('e'));
}

const QcmData &fullQcm()
{
    // Built once and shared by all three benchmarks.
    static const QcmData qcm = [] {
        QcmData q;
        q.titre = text200(QStringLiteral("Titre accentué "));
        q.comment = text200(QStringLiteral("Commentaire "));
        q.consigne = text200(QStringLiteral("Consigne "));
        q.NbQ = 100;
        q.NbC = 6;
        q.NbN = 6;
        for (int k = 0; k < 6; ++k)
            q.EnonceNote.set(k, QStringLiteral("Note %1").arg(k + 1));
        for (int i = 0; i < 100; ++i) {
            // Each item fills its question slot and six choice slots, all through the index
            // helpers, with 200-character texts.
            q.TextQCM.set(q.questionIndex(i), text200(QStringLiteral("Question %1 ").arg(i + 1)));
            for (int c = 0; c < 6; ++c)
                q.TextQCM.set(q.choiceIndex(i, c), text200(QStringLiteral("Choix %1 ").arg(c + 1)));
            // Every item gets the same "1-3-5" answer for each of the six notes.
            for (int k = 0; k < 6; ++k)
                q.RepNote.set(q.answerIndex(i, k), QStringLiteral("1-3-5"));
        }
        return q;
    }();
    return qcm;
}

// Fills the first step's entries with the full QCM's title, the choice count as typed text and the
// notes in order, then checks them.
WizardFirstStep::Result firstStep(const char *nbC, const QStringList &notes)
{
    WizardFirstStep::Entries e;
    e.titre = fullQcm().titre;
    e.nbC = QString::fromLatin1(nbC);
    for (qsizetype k = 0; k < notes.size(); ++k)
        e.notes[std::size_t(k)] = notes[k];
    return WizardFirstStep::check(e);
}

void BM_ScriptTextOfAFullQcm(benchmark::State &state)
{
    // Only the script text is built; its size is kept so the work is not dropped.
    for (auto _ : state)
        benchmark::DoNotOptimize(scriptText(fullQcm(), QStringLiteral("6")).size());
}

// An edit that drops a choice, renames a note and swaps two others.
void BM_ConvertAFullQcm(benchmark::State &state)
{
    // Choices go from 6 to 5, note 1 is renamed "Un", and notes 2 and 3 are swapped.
    const WizardFirstStep::Result step = firstStep("5", {"Un", "Note 3", "Note 2", "Note 4", "Note 5", "Note 6"});
    for (auto _ : state) {
        // A new run is converted from the full QCM on each iteration.
        WizardRun run(fullQcm(), step, true);
        benchmark::DoNotOptimize(run.qcm().TextQCM.at(5));
    }
}

void BM_ItemWindowCreatedLoadedClosed(benchmark::State &state)
{
    // A copy of the full QCM, with EditionScript set to true.
    QcmData current = fullQcm();
    current.EditionScript = true;
    // The run is made once and shared with each window through the lambda's capture.
    auto run = std::make_shared<WizardRun>(current, firstStep("6", {"a", "b", "c", "d", "e", "f"}), true);
    for (auto _ : state) {
        WinCreerListe *w = sharedInstance<WinCreerListe>([run](WinCreerListe *item) { item->setRun(run); });
        // Pending events are handled so that the window can load and show before it is closed.
        QCoreApplication::processEvents();
        w->close();
        // Deferred deletions are carried out at once, so a window deleted on closing is gone
        // before the next iteration creates a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

BENCHMARK(BM_ScriptTextOfAFullQcm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvertAFullQcm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemWindowCreatedLoadedClosed)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The item window is a widget, so this needs a QApplication and not only a QGuiApplication.
    return runGuiBenchmarks<QApplication>(argc, argv);
}
