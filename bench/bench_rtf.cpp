// Opening, building and saving a large styled document, against Qt's own
// HTML import of the same content: opening RTF must cost no more.

#include "editor/rtf/RtfReader.h"
#include "editor/rtf/RtfTextDocument.h"
#include "editor/rtf/RtfWriter.h"

#include "GuiBenchmarkMain.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// About 5.7 MB of RTF: paragraphs of short runs that change font, size,
// weight, slant, underline, colour and alignment, with accents, characters
// outside the code page, tabs and line breaks.
const RtfDocument &sampleDocument()
{
    static const RtfDocument doc = [] {
        const QString words[] = {
            QString::fromUtf8("L'élève "), QString::fromUtf8("a répondu à la question "),
            QString::fromUtf8("sur les fractions – "), QString::fromUtf8("« très bien » "),
            QString::fromUtf8("puis il a rédigé une phrase complète. "),
            QString::fromUtf8("Ω≈π "), QString("\t"), QString(QChar(QChar::LineSeparator)),
            QString::fromUtf8("Coût : 5 € "), QString::fromUtf8("œuvre façade naïve "),
        };
        const char *fonts[] = {"Arial", "Times New Roman", "Comic Sans MS", "DejaVu Sans"};
        const QColor colors[] = {Qt::black, QColor(200, 0, 0), QColor(0, 100, 0), QColor(0, 0, 180)};
        RtfDocument d;
        int n = 0;
        for (int p = 0; p < 8000; ++p) {
            RtfParagraph para;
            para.alignment = RtfAlignment(p % 4);
            for (int r = 0; r < 12; ++r, ++n) {
                RtfRun run;
                run.text = words[n % std::size(words)] + words[(n * 7 + 3) % std::size(words)];
                run.fontFamily = QString::fromLatin1(fonts[(n / 5) % 4]);
                run.pointSize = 10 + (n % 5) * 1.5;
                run.bold = n % 3 == 0;
                run.italic = n % 5 == 1;
                run.underline = n % 7 == 2;
                run.color = colors[(n / 3) % 4];
                para.runs.append(run);
            }
            d.paragraphs.append(para);
        }
        return d;
    }();
    return doc;
}

const QByteArray &sampleRtf()
{
    static const QByteArray rtf = Rtf::write(sampleDocument());
    return rtf;
}

const QString &sampleHtml()
{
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
    state.SetBytesProcessed(state.iterations() * sampleRtf().size());
}

// What opening a file costs: bytes to a ready QTextDocument.
void BM_OpenRtf(benchmark::State &state)
{
    const QByteArray &rtf = sampleRtf();
    for (auto _ : state) {
        QTextDocument text;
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
    state.SetBytesProcessed(state.iterations() * html.toUtf8().size());
}

void BM_WriteRtf(benchmark::State &state)
{
    QTextDocument text;
    Rtf::toTextDocument(sampleDocument(), &text);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = Rtf::writeRtf(text);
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
        const qsizetype size = sampleRtf().size();
        benchmark::AddCustomContext("rtf_bytes", std::to_string(size));
        benchmark::AddCustomContext("html_bytes", std::to_string(sampleHtml().toUtf8().size()));
        if (size < 5 * 1024 * 1024)
            qWarning("sample RTF is only %lld bytes", qint64(size));
    });
}
