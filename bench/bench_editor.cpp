// Opening documents into a shown editor field the way the editor does
// (DocumentFile::build, then replaceFieldDocument), against Qt's own
// QTextEdit::setHtml of the same styled content; plain text of short lines
// at two sizes; and stepping the find through every occurrence of a word.

#include "GuiBenchmarkMain.h"
#include "StyledSample.h"

#include "editor/DocumentFile.h"
#include "editor/FieldDocument.h"
#include "editor/FindRules.h"
#include "editor/rtf/RtfTextDocument.h"
#include "editor/rtf/RtfWriter.h"

#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// About `megabytes` MB once written as RTF.
RtfDocument styledDocument(int megabytes)
{
    return styledSample(megabytes * 1000 * 1000 / 715);
}

struct Sample {
    QByteArray rtf;
    QString html;
};

const Sample &styledSample(int megabytes)
{
    static std::map<int, Sample> samples;
    auto it = samples.find(megabytes);
    if (it == samples.end()) {
        const RtfDocument doc = styledDocument(megabytes);
        QTextDocument text;
        Rtf::toTextDocument(doc, &text);
        it = samples.emplace(megabytes, Sample{Rtf::write(doc), text.toHtml()}).first;
    }
    return it->second;
}

// Lines of about thirty characters, as a class list or a report.
const QByteArray &plainSample(int megabytes)
{
    static std::map<int, QByteArray> samples;
    auto it = samples.find(megabytes);
    if (it == samples.end()) {
        QByteArray bytes;
        bytes.reserve(megabytes * 1000 * 1000 + 64);
        for (int i = 0; bytes.size() < megabytes * 1000 * 1000; ++i)
            bytes += "Ligne " + QByteArray::number(i) + " du compte rendu\r\n";
        it = samples.emplace(megabytes, bytes).first;
    }
    return it->second;
}

// One shown field for every benchmark, as the editor's.
QTextEdit &field()
{
    static QTextEdit *edit = [] {
        auto *e = new QTextEdit;
        e->resize(800, 600);
        e->show();
        QApplication::processEvents();
        return e;
    }();
    return *edit;
}

void openTheProgramsWay(const QByteArray &bytes)
{
    DocumentFile::Built built = DocumentFile::build(bytes);
    replaceFieldDocument(&field(), std::move(built.document));
}

void BM_OpenRtfIntoShownEditor(benchmark::State &state)
{
    const QByteArray &rtf = styledSample(int(state.range(0))).rtf;
    for (auto _ : state)
        openTheProgramsWay(rtf);
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void BM_QtSetHtmlIntoShownEditor(benchmark::State &state)
{
    const QString &html = styledSample(int(state.range(0))).html;
    for (auto _ : state)
        field().setHtml(html);
    state.SetBytesProcessed(state.iterations() * styledSample(int(state.range(0))).rtf.size());
}

// Proportional to the size: the same bytes per second at both sizes.
void BM_OpenPlainTextIntoShownEditor(benchmark::State &state)
{
    const QByteArray &text = plainSample(int(state.range(0)));
    for (auto _ : state)
        openTheProgramsWay(text);
    state.SetBytesProcessed(state.iterations() * text.size());
}

// Every occurrence of a word, one find step each: the time per step must not
// grow with the document.
void BM_FindEveryOccurrence(benchmark::State &state)
{
    QTextDocument doc;
    Rtf::toTextDocument(styledDocument(int(state.range(0))), &doc);
    const QString word = QString::fromUtf8("élève");
    qint64 steps = 0;
    for (auto _ : state) {
        FindRules::State search;
        while (FindRules::find(search, doc, word, QString()).found)
            ++steps;
    }
    state.counters["occurrences"] = double(steps) / double(state.iterations());
    state.counters["per_step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate
                                                                      | benchmark::Counter::kInvert);
}

BENCHMARK(BM_OpenRtfIntoShownEditor)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtSetHtmlIntoShownEditor)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPlainTextIntoShownEditor)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindEveryOccurrence)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks<QApplication>(argc, argv);
}
