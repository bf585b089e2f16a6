// The dictation correction: reading and indexing the phonetic list, and
// whole runs (scorings, report, its document and its styles).

#include "app/Cp1252.h"
#include "app/TextFiles.h"
#include "dictation/Correction.h"
#include "dictation/ReportStyle.h"

#include "GuiBenchmarkMain.h"

#include <QTextDocument>

namespace {

// The accented literals here are UTF-8 in the source, so they are converted as UTF-8 and not as
// Latin-1.
QString q(const char *utf8) { return QString::fromUtf8(utf8); }

const QString &shippedPath()
{
    // Taken from the VX_PHONETIQUE_FILE build definition and made once, on first call.
    static const QString path = QString::fromUtf8(VX_PHONETIQUE_FILE);
    return path;
}

// About 1 MB of list in the program's code page: the 43 keys in order,
// each followed by many other entries, some spread over several lines, so
// that the lookups have headers to hop over.
const QByteArray &generatedList()
{
    // Built once, on first call; main's context line makes that call before any benchmark runs, so
    // the building cost is never timed.
    static const QByteArray bytes = [] {
        const char *keys[] = {
            "u", "i", "é", "co", "ti", "ga", "sou", "mon", "pin", "dul", "sa", "bi", "ne", "vu",
            "chat", "noir", "joué", "lui", "au", "mois", "partirons", "cirque", "car", "centre",
            "aéré", "travaille", "magasin", "d'articles", "sportifs", "sort", "moins", "déjà",
            "très", "animée", "alors", "directions", "observer", "feux", "tricolores", "règlent",
            "circulation", "protégeant", "piétons",
        };
        // A title line and a blank line before the first header; every line ends in CRLF.
        QString list = q("Liste générée\r\n\r\n");
        int n = 0;
        for (const char *key : keys) {
            // Each key gets a header line "@key", then an entry line that starts with the key
            // itself.
            list += u'@' + q(key) + QStringLiteral("\r\n") + q(key) + QStringLiteral(" ");
            list += q("graphie autre forme\r\nsuite/\r\n");
            // n keeps counting across keys, so each of the 43 × 480 = 20 640 filler headers "@xN"
            // is unique and differs from every real key.
            for (int filler = 0; filler < 480; ++filler, ++n) {
                list += QStringLiteral("@x%1\r\n").arg(n);
                // When n is not a multiple of 3 the entry ends on one line; for n = 0, 3, 6 and so
                // on it runs onto a second line, "mot/".
                list += q("éléphant oiseau château forêt île ") + QString::number(n)
                    + (n % 3 ? QStringLiteral("/\r\n") : QStringLiteral("\r\nmot/\r\n"));
            }
        }
        // The accented letters used here all lie in 0xA0-0xFF, so they encode as single bytes and
        // none become '?'.
        return Cp1252::encode(list);
    }();
    return bytes;
}

void BM_ReadAndIndexShippedList(benchmark::State &state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        // The file is read inside the loop, so the time includes disk reading and decoding as well
        // as indexing.
        const TextFiles::ReadResult file = TextFiles::readText(shippedPath());
        const PhoneticList list(file.text);
        benchmark::DoNotOptimize(list.text().size());
        // This adds the decoded text's length in characters, not the file's size in bytes.
        bytes += file.text.size();
    }
    state.SetBytesProcessed(bytes);
}

void BM_DecodeAndIndexGeneratedList(benchmark::State &state)
{
    const QByteArray &bytes = generatedList();
    for (auto _ : state) {
        // Here only decoding and indexing are timed; the rate is given in encoded bytes.
        const PhoneticList list(Cp1252::decode(bytes));
        benchmark::DoNotOptimize(list.text().size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The 43 lookups of a run over the large list, and 43 more that find
// nothing and hop over every header after the scan position.
void BM_LookupsOnGeneratedList(benchmark::State &state)
{
    // The list is indexed once outside the loop, so only the lookups are timed.
    const PhoneticList list(Cp1252::decode(generatedList()));
    const QStringList keys = {
        q("u"), q("i"), q("é"), q("co"), q("ti"), q("ga"), q("sou"), q("mon"), q("pin"),
        q("dul"), q("sa"), q("bi"), q("ne"), q("vu"), q("chat"), q("noir"), q("joué"), q("lui"),
        q("au"), q("mois"), q("partirons"), q("cirque"), q("car"), q("centre"), q("aéré"),
        q("travaille"), q("magasin"), q("d'articles"), q("sportifs"), q("sort"), q("moins"),
        q("déjà"), q("très"), q("animée"), q("alors"), q("directions"), q("observer"), q("feux"),
        q("tricolores"), q("règlent"), q("circulation"), q("protégeant"), q("piétons"),
    };
    for (auto _ : state) {
        // Found keys and missing keys have separate positions, and both are reset on each
        // iteration so that every iteration does the same work.
        int scan = 9;
        int missing = 9;
        for (const QString &key : keys) {
            benchmark::DoNotOptimize(list.lookup(key, scan));
            // Appending '?' gives a key that no header in the generated list carries.
            benchmark::DoNotOptimize(list.lookup(key + u'?', missing));
        }
    }
}

// The five parts hold misspellings of the list's keys, in the keys' order, so every run has words
// to score and correct.
DictationData pupil(const char *classe)
{
    DictationData d;
    d.Nom = q("Durand");
    d.Prenom = q("Léa");
    d.DateNaiss = q("12/07/2016");
    d.DatePass = q("05/03/2024");
    d.Age = q("7 ans 7 mois");
    d.Classe = q(classe);
    d.BufPart1 = q("hu i ez co ti gha sou mont pin dulle");
    d.BufPart2 = q("sabyne a vue un *chat noire elle a jouer avec lui");
    d.BufPart3 = q("au moi de mai nous partiront au sirque dans le car du centre aérer");
    d.BufPart4 = q("maman travail dans un magazin d'articles pour les sportif elle sor tous les "
                   "jour à huit moins cinq la rue est déja trè animé");
    d.BufPart5 = q("les voiture roulent alor dans toute les direction c'est le moment de bien "
                   "observé les feu tricolore qui *règle la circulation en protéjant les nombreux "
                   "piéton");
    return d;
}

// From the click's data to the styled document the editor shows.
void runCorrection(benchmark::State &state, const char *classe)
{
    // The shipped list is read once; each iteration times correction, filling a document with the
    // report and styling it.
    const TextFiles::ReadResult file = TextFiles::readText(shippedPath());
    const DictationData d = pupil(classe);
    for (auto _ : state) {
        const CorrectionResult r = correctDictation(d, file.text);
        // A new document on each iteration, so styling never works on the previous iteration's
        // formats.
        QTextDocument document;
        document.setPlainText(r.report);
        styleReport(&document, r);
        benchmark::DoNotOptimize(document.characterCount());
    }
}

// The two runs differ only in the class passed to the pupil's data.
void BM_CorrectionRunCe2(benchmark::State &state) { runCorrection(state, "CE2"); }
void BM_CorrectionRunCe1(benchmark::State &state) { runCorrection(state, "CE1"); }

BENCHMARK(BM_ReadAndIndexShippedList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeAndIndexGeneratedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupsOnGeneratedList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CorrectionRunCe2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectionRunCe1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv, [] {
        benchmark::AddCustomContext("generated_list_bytes", std::to_string(generatedList().size()));
    });
}
