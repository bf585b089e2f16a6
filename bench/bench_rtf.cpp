// Opening, building and saving a large styled document, against Qt's own
// HTML import of the same content: opening RTF must cost no more.

#include "editor/rtf/RtfReader.h"
#include "editor/rtf/RtfTextDocument.h"
#include "editor/rtf/RtfWriter.h"

#include "GuiBenchmarkMain.h"
#include "StyledSample.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// About 5.7 MB of RTF.
const RtfDocument &sampleDocument()
{
    // 8000 paragraphs at about 715 bytes each come to about 5.7 MB; main warns when the written
    // RTF falls under 5 MiB.
    static const RtfDocument doc = styledSample(8000);
    return doc;
}

const QByteArray &sampleRtf()
{
    // The parsing and opening benchmarks read the writer's own output.
    static const QByteArray rtf = Rtf::write(sampleDocument());
    return rtf;
}

const QString &sampleHtml()
{
    // The same content exported to HTML by Qt, for the comparison with Qt's HTML import.
    static const QString html = [] {
        QTextDocument doc;
        Rtf::toTextDocument(sampleDocument(), &doc);
        return doc.toHtml();
    }();
    return html;
}

void BM_ParseRtf(benchmark::State &state)
{
    const QByteArray &rtf = sampleRtf();
    // This times bytes to the document model only, with no QTextDocument built.
    for (auto _ : state)
        benchmark::DoNotOptimize(Rtf::read(rtf));
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void BM_BuildTextDocument(benchmark::State &state)
{
    const RtfDocument &doc = sampleDocument();
    for (auto _ : state) {
        QTextDocument text;
        Rtf::toTextDocument(doc, &text);
        benchmark::DoNotOptimize(text.characterCount());
    }
    // The rate is counted in RTF bytes, so it compares directly with parsing and opening.
    state.SetBytesProcessed(state.iterations() * sampleRtf().size());
}

// What opening a file costs: bytes to a ready QTextDocument.
void BM_OpenRtf(benchmark::State &state)
{
    const QByteArray &rtf = sampleRtf();
    for (auto _ : state) {
        QTextDocument text;
        // Parsing and building together, which is what opening a file costs.
        Rtf::readRtf(rtf, &text);
        benchmark::DoNotOptimize(text.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void BM_QtOpenHtml(benchmark::State &state)
{
    const QString &html = sampleHtml();
    for (auto _ : state) {
        QTextDocument text;
        text.setHtml(html);
        benchmark::DoNotOptimize(text.characterCount());
    }
    // The rate counts UTF-8 bytes of the HTML, converted once after the loop.
    state.SetBytesProcessed(state.iterations() * html.toUtf8().size());
}

void BM_WriteRtf(benchmark::State &state)
{
    QTextDocument text;
    // The document is built once; only writing is timed.
    Rtf::toTextDocument(sampleDocument(), &text);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = Rtf::writeRtf(text);
        // The output's size is added on each iteration, so the rate follows what was really
        // written.
        bytes += rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.SetBytesProcessed(bytes);
}

BENCHMARK(BM_ParseRtf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTextDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRtf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtOpenHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv, [] {
        // Calling sampleRtf here builds the sample before any benchmark runs.
        const qsizetype size = sampleRtf().size();
        benchmark::AddCustomContext("rtf_bytes", std::to_string(size));
        benchmark::AddCustomContext("html_bytes", std::to_string(sampleHtml().toUtf8().size()));
        // The threshold is 5 MiB, just under the sample's expected 5.7 MB.
        if (size < 5 * 1024 * 1024)
            qWarning("sample RTF is only %lld bytes", qint64(size));
    });
}
