#include "Correction.h"

#include "DictationTexts.h"
#include "Norms.h"

#include "app/TextFiles.h"

namespace {

// The report and the position that its next character will take in the
// editor's document, where a line end is one position whatever its length.
class Report
{
public:
    void add(const QString &text)
    {
        m_text += text;
        m_position += int(text.size() - text.count(QStringLiteral("\r\n")));
    }
    void lineEnds(int count)
    {
        for (int i = 0; i < count; ++i)
            add(m_eol);
    }
    int position() const { return m_position; }
    QString text() const { return m_text; }

private:
    const QString m_eol = TextFiles::endOfLine();
    QString m_text;
    int m_position = 0;
};

QString number(int n)
{
    return QString::number(n);
}

QString text(const char16_t *literal)
{
    return QString::fromUtf16(literal);
}

struct TextSection {
    int text; // 1 to 5
    TextScore (*score)(const QString &, PhoneticScan &);
    // The maxima that the score line prints, P, U, G and total; a text
    // with only phonetics has 0 for the others.
    int maxP, maxU, maxG, maxTotal;
};

constexpr TextSection Sections[] = {
    {1, scoreText1, 10, 0, 0, 0},
    {2, scoreText2, 8, 3, 2, 13},
    {3, scoreText3, 7, 8, 2, 17},
    {4, scoreText4, 9, 8, 11, 28},
    {5, scoreText5, 9, 12, 11, 32},
};

QString scoreLine(const TextSection &s, const TextScore &score)
{
    QString line = QStringLiteral("Phonétique : ") + number(score.count(P)) + u'/' + number(s.maxP);
    if (s.maxU == 0)
        return line;
    return line + QStringLiteral("     Usage : ") + number(score.count(U)) + u'/' + number(s.maxU)
        + QStringLiteral("     Grammaire : ") + number(score.count(G)) + u'/' + number(s.maxG)
        + QStringLiteral("     Total : ") + number(score.total()) + u'/' + number(s.maxTotal);
}

// The class totals line: the maxima of the class after each count. The
// CE2 line has four spaces before "Usage", as the printed sheet has.
struct ClassTotals {
    const char16_t *code;
    const char16_t *afterP, *afterU, *afterG, *afterTotal;
};

constexpr ClassTotals Totals[] = {
    {u"CP", u"/25     Usage : ", u"/11     Grammaire : ", u"/4     Total : ", u"/40"},
    {u"CE1", u"/34     Usage : ", u"/19     Grammaire : ", u"/15     Total : ", u"/68"},
    {u"CE2", u"/33    Usage : ", u"/31     Grammaire : ", u"/26     Total : ", u"/90"},
};

void writeHeader(Report &report, const DictationData &d, CorrectionResult &r)
{
    report.add(QStringLiteral("Corrigé de la dictée RIDIZOV R"));
    report.lineEnds(3);
    const struct {
        QString label;
        const QString &field;
        int lineEnds;
    } lines[] = {
        {QStringLiteral("Date de passation : "), d.DatePass, 2},
        {QStringLiteral("Nom : "), d.Nom, 1},
        {QStringLiteral("Prénom : "), d.Prenom, 1},
        {QStringLiteral("Naissance : "), d.DateNaiss, 1},
        {QStringLiteral("Age : "), d.Age, 1},
        {QStringLiteral("Classe : "), d.Classe, 2},
    };
    for (int i = 0; i < 6; ++i) {
        r.labels[i] = {report.position(), int(lines[i].label.size())};
        report.add(lines[i].label + lines[i].field);
        report.lineEnds(lines[i].lineEnds);
    }
    // The legend shows each category's style on its own name.
    report.add(QStringLiteral("Phonétique = "));
    r.legend[0] = {report.position(), 8};
    report.add(QStringLiteral("souligné  /   Usage = "));
    r.legend[1] = {report.position(), 4};
    report.add(QStringLiteral("Gras  /   Grammaire = "));
    r.legend[2] = {report.position(), 8};
    report.add(QStringLiteral("Italique"));
    report.lineEnds(3);
}

void writeTotals(Report &report, const QString &classe, const CorrectionResult &r)
{
    report.add(QStringLiteral("TOTAL :"));
    int sum[3] = {0, 0, 0};
    for (const TextScore &t : r.texts) {
        for (Category c : {P, U, G})
            sum[c] += t.count(c);
    }
    const int total = sum[P] + sum[U] + sum[G];
    for (const ClassTotals &line : Totals) {
        const QString code = text(line.code);
        if (classe.compare(code, Qt::CaseInsensitive) != 0)
            continue;
        report.lineEnds(2);
        report.add(QStringLiteral("Phonétique : ") + number(sum[P]) + text(line.afterP)
                   + number(sum[U]) + text(line.afterU) + number(sum[G]) + text(line.afterG)
                   + number(total) + text(line.afterTotal));
        report.lineEnds(1);
        // The fallback is what the class below would score: CP has none,
        // CE1 takes the points of the CP texts, CE2 its own total plus 10.
        int fallback = 0;
        if (code == u"CE1")
            fallback = r.texts[0].total() + r.texts[1].total() + r.texts[2].total();
        else if (code == u"CE2")
            fallback = total + 10;
        report.add(TraiterResultat(total, fallback, code));
    }
}

} // namespace

CorrectionResult correctDictation(const DictationData &data, const QString &listePhon)
{
    CorrectionResult r;
    Report report;
    writeHeader(report, data, r);

    const PhoneticList list(listePhon);
    PhoneticScan scan(list, 9);
    const DictationTexts::ClassTexts classTexts = DictationTexts::classTexts(data.Classe);
    for (const TextSection &s : Sections) {
        if (!classTexts.contains(s.text))
            continue;
        const QString &stored = data.bufPart(s.text);
        TextScore score = s.score(stored, scan);
        report.add(QStringLiteral("TEXTE %1 :").arg(s.text));
        report.lineEnds(2);
        score.reportOffset = report.position();
        report.add(stored);
        report.lineEnds(2);
        report.add(scoreLine(s, score));
        report.lineEnds(3);
        r.texts[s.text - 1] = std::move(score);
    }
    writeTotals(report, data.Classe, r);

    r.report = report.text();
    r.indexPH = scan.indexPH;
    r.lookedUp = scan.lookedUp;
    return r;
}
