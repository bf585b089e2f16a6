// The QCM script reader's throughput, and what a full QCM (100 items, six
// choices, six notes) costs to load with its sheet and to score with its
// report and export.

#include "qcm/ScriptFixture.h"

#include "app/Cp1252.h"
#include "qcm/Passation.h"
#include "qcm/PassationSheet.h"
#include "qcm/QcmData.h"
#include "qcm/ResultsExport.h"
#include "qcm/ResultsReport.h"
#include "qcm/ScriptReader.h"

#include <benchmark/benchmark.h>

namespace {

const ScriptFixture &fullQcm()
{
    // The 100 items, six choices and six notes of a full QCM; built once, on first call.
    static const ScriptFixture f = ScriptFixture::generated(100, 6, 6);
    return f;
}

// The full script with comment lines after every line, to 20 MB.
const QByteArray &paddedScript()
{
    static const QByteArray bytes = [] {
        const QStringList lines = fullQcm().lines();
        // The comment is padded with dots to 78 characters; its accents all fit the code page.
        const QString comment = QStringLiteral("// commentaire de remplissage, avec des accents : é è à ç ù ô")
                                    .leftJustified(78, QLatin1Char('.'));
        const qsizetype target = 20 << 20;
        // Each comment line costs 79 characters with its newline: with 1 000 lines, 20 971 520 /
        // 79 000 = 265, plus 1 gives 266 comments after each line.
        const qsizetype perLine = target / (lines.size() * (comment.size() + 1)) + 1;
        // The first line stays alone, with no comment lines after it.
        QStringList out = {lines.first()};
        for (qsizetype i = 1; i < lines.size(); ++i) {
            out << lines[i];
            for (qsizetype j = 0; j < perLine; ++j)
                out << comment;
        }
        // Lines are joined with LF and end with a final newline.
        return Cp1252::encode(out.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }();
    return bytes;
}

void BM_ReadPaddedScript(benchmark::State &state)
{
    const QByteArray &bytes = paddedScript();
    for (auto _ : state) {
        QcmData qcm;
        const ScriptReader::Outcome outcome = ScriptReader::readBytes(bytes, qcm);
        if (!outcome.accepted())
            state.SkipWithError("script refused");
        benchmark::DoNotOptimize(qcm.NbQ);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LoadFullQcmWithSheet(benchmark::State &state)
{
    // Each iteration reads the script into a new QcmData and then builds its passation sheet.
    const QByteArray bytes = fullQcm().bytes();
    const PassationOptions all{true, true, true};
    for (auto _ : state) {
        QcmData qcm;
        if (!ScriptReader::readBytes(bytes, qcm).accepted())
            state.SkipWithError("script refused");
        benchmark::DoNotOptimize(passationSheet(qcm, all).size());
    }
}

void BM_ScoreFullQcmWithReportAndExport(benchmark::State &state)
{
    QcmData qcm;
    // The read is done once and its outcome is not checked; only scoring, report and export are
    // timed.
    ScriptReader::readBytes(fullQcm().bytes(), qcm);
    // Every third tick slot is set, so the scoring has a mix of ticked and unticked answers.
    for (int i = 0; i < kTickSlots; i += 3)
        qcm.RepBIT.set(i, true);
    qcm.Nom = QStringLiteral("Durand");
    qcm.Prenom = QStringLiteral("Marie");
    const PassationOptions all{true, true, true};
    for (auto _ : state) {
        // The same QcmData is scored again on each iteration.
        Passation::score(qcm);
        benchmark::DoNotOptimize(ResultsReport::text(qcm, all).size());
        benchmark::DoNotOptimize(ResultsExport::text(qcm, all, QLatin1Char(',')).size());
    }
}

BENCHMARK(BM_ReadPaddedScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullQcmWithSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScoreFullQcmWithReportAndExport)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
