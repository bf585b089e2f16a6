// The dictation's text work at sizes far past a real transcription: cleaning,
// reading a transcription file and generating syllable groups must stay
// linear (each aims at 20 MB/s or more; the generator at 100 000 groups
// under 100 ms).

#include "app/Cp1252.h"
#include "dictation/DictationData.h"
#include "dictation/SyllableGroups.h"
#include "dictation/TextHelpers.h"
#include "dictation/TranscriptionFile.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// About 1 MB of words, marks, line ends and runs of spaces.
QString markedText(qsizetype size)
{
    const QString pieces[] = {QStringLiteral("Le "), QStringLiteral("  ,  "), QStringLiteral("arc-en-ciel"),
                              QStringLiteral(" .\r\n "), QStringLiteral("ÉLÈVE;"), QStringLiteral("    "),
                              QStringLiteral("*mot "), QStringLiteral(" - ")};
    QString text;
    text.reserve(size + 16);
    for (int i = 0; text.size() < size; ++i)
        text += pieces[(i * 5 + i / 3) % std::size(pieces)];
    return text;
}

void BM_NettoieTexte(benchmark::State &state)
{
    const QString text = markedText(1 << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(NettoieTexte(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_NettoieTexte)->Unit(benchmark::kMillisecond);

// A CE2 file of about 5 MB: four text lines of long runs of words, with
// their right counts, read from its bytes.
QByteArray longTranscription()
{
    DictationData d;
    d.Nom = QStringLiteral("Martin");
    d.Prenom = QStringLiteral("Léa");
    d.DatePass = QStringLiteral("05/03/2024");
    d.DateNaiss = QStringLiteral("15/03/2016");
    d.Classe = QStringLiteral("CE2");
    static const int spaces[] = {0, 9, 10, 13, 23, 25};
    for (int k = 2; k <= 5; ++k) {
        QStringList words;
        const int perWord = (5 << 20) / 4 / (spaces[k] + 1);
        for (int w = 0; w <= spaces[k]; ++w)
            words << QString(perWord, QChar(u'a' + w % 26));
        d.bufPart(k) = words.join(QLatin1Char(' '));
    }
    return Cp1252::encode(TranscriptionFile::write(d));
}

void BM_ReadTranscription(benchmark::State &state)
{
    const QByteArray bytes = longTranscription();
    const DictationData current;
    for (auto _ : state) {
        const TranscriptionFile::Load load = TranscriptionFile::read(Cp1252::decode(bytes), current);
        if (!load.ok || !load.countsRight)
            state.SkipWithError("the sample did not read back");
        benchmark::DoNotOptimize(load);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadTranscription)->Unit(benchmark::kMillisecond);

// 100 000 groups: lines of 10, 100 and 100 syllables.
void BM_SyllableGroups(benchmark::State &state)
{
    auto line = [](int n, const char *syllable) {
        QStringList s;
        for (int i = 0; i < n; ++i)
            s << QString::fromLatin1(syllable) + QString::number(i);
        return s.join(QLatin1Char(' ')) + QLatin1Char('\r');
    };
    const QString text = line(10, "ba") + line(100, "ti") + line(100, "lo");
    for (auto _ : state) {
        const SyllableGroups::Result r = SyllableGroups::generate(text);
        if (r.outcome != SyllableGroups::Outcome::Done)
            state.SkipWithError("the sample was refused");
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_SyllableGroups)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
