/*
 * Reads and writes the dictation transcription file as text. write lays out the identification
 * lines, then one "#k" block for each text of the class. read walks the text with Lines and takes
 * identification lines up to the "Classe" line. It maps that line's last two letters to a class,
 * then reads "#k" blocks up to the class's last text, passing each through
 * DictationTexts::checkCount. Every refusal goes through refused, which quotes the line where
 * reading stopped; readFile only puts the disk read in front of read.
 */
#include "TranscriptionFile.h"

#include "app/ShownLine.h"
#include "app/TextFiles.h"
#include "dictation/DictationTexts.h"

#include <QStringView>

namespace TranscriptionFile {

namespace {

// Hands out the lines of a text one by one, whatever its line ends: CR LF,
// LF or CR. Text after the last line end is a line when it is not empty.
class Lines
{
public:
    // Keeps a reference, not a copy, so the text must outlive the Lines object, as read's
    // parameter does.
    explicit Lines(const QString &text)
        : m_text(text)
    {
    }

    // Traced on "a\r\nb": the first call gives "a" and moves to 3, past the CR LF; the second
    // gives "b" and moves to 5; the third returns false. A text ending in a line end yields no
    // empty last line, because the position then equals the size.
    bool next(QStringView *line)
    {
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return false;
        const QChar *d = m_text.constData();
        qsizetype end = m_pos;
        while (end < n && d[end] != QLatin1Char('\n') && d[end] != QLatin1Char('\r'))
            ++end;
        *line = QStringView(m_text).mid(m_pos, end - m_pos);
        // Only a CR directly followed by LF counts as one line end; a lone CR or LF ends a line
        // alone, so "\n\r" gives an empty line between two others.
        if (end < n && d[end] == QLatin1Char('\r') && end + 1 < n && d[end + 1] == QLatin1Char('\n'))
            ++end;
        m_pos = end + 1;
        return true;
    }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

bool startsWith(QStringView line, const char *label)
{
    // The labels are narrow string literals, so they are converted as UTF-8 for "Prénom" to
    // compare correctly; case is ignored.
    return line.startsWith(QString::fromUtf8(label), Qt::CaseInsensitive);
}

// Builds a refusal: ok stays false, and the error quotes the line, in the form shownLine gives it,
// after the platform line end.
Load refused(QStringView line)
{
    Load load;
    load.error = QStringLiteral("Fichier invalide") + TextFiles::endOfLine() + QStringLiteral(" Ligne lue : ")
               + shownLine(line);
    return load;
}

} // namespace

QString write(const DictationData &d)
{
    // The blank lines only space the file out: read skips any identification line without a known
    // label and any block line not starting with "#".
    QStringList lines = {Header,
                         QString(),
                         QString(),
                         QStringLiteral("Date : ") + d.DatePass,
                         QString(),
                         QStringLiteral("Nom : ") + d.Nom,
                         QStringLiteral("Prénom : ") + d.Prenom,
                         QStringLiteral("Naissance : ") + d.DateNaiss,
                         QStringLiteral("Age : ") + d.Age,
                         QStringLiteral("Classe : ") + d.Classe,
                         QString(),
                         QString()};
    const DictationTexts::ClassTexts texts = DictationTexts::classTexts(d.Classe);
    // For a class whose texts run from 2 to 4, this adds "#2", text 2 and a blank line, then the
    // same for 3 and 4.
    for (int k = texts.first; k <= texts.last; ++k)
        lines << QStringLiteral("#%1").arg(k) << d.bufPart(k) << QString();
    const QString eol = TextFiles::endOfLine();
    return lines.join(eol) + eol;
}

Load read(const QString &text, const DictationData &current)
{
    Lines lines(text);
    QStringView line;
    // The header must be the whole first line, case aside; an empty text is refused here too.
    if (!lines.next(&line) || line.compare(Header, Qt::CaseInsensitive) != 0)
        return refused(line);

    Load load;
    DictationData &d = load.data;
    // Starting from current keeps the fields the file does not hold; all five texts are cleared so
    // that none of the current ones survives.
    d = current;
    for (int k = 1; k <= 5; ++k)
        d.bufPart(k).clear();

    // Identification, in any order, up to the "Classe" line.
    for (;;) {
        // Running out of lines before a "Classe" line refuses the file.
        if (!lines.next(&line))
            return refused(line);
        if (startsWith(line, "Date"))
            d.DatePass = line.right(10).toString();
        if (startsWith(line, "Nom"))
            d.Nom = line.mid(qMin<qsizetype>(6, line.size())).toString();
        if (startsWith(line, "Prénom"))
            d.Prenom = line.mid(qMin<qsizetype>(9, line.size())).toString();
        if (startsWith(line, "Naissance"))
            d.DateNaiss = line.right(10).toString();
        if (startsWith(line, "Age"))
            d.Age = line.mid(qMin<qsizetype>(6, line.size())).toString();
        if (startsWith(line, "Classe"))
            break;
    }
    // "Classe : CE1" gives "E1"; any key other than the three refuses the file.
    const QStringView key = line.right(2);
    if (key.compare(QLatin1String("CP"), Qt::CaseInsensitive) == 0)
        d.Classe = QStringLiteral("CP");
    else if (key.compare(QLatin1String("E1"), Qt::CaseInsensitive) == 0)
        d.Classe = QStringLiteral("CE1");
    else if (key.compare(QLatin1String("E2"), Qt::CaseInsensitive) == 0)
        d.Classe = QStringLiteral("CE2");
    else
        return refused(line);
    const DictationTexts::ClassTexts texts = DictationTexts::classTexts(d.Classe);

    // Text blocks, up to the block of the class's last text.
    bool seen[6] = {};
    load.countsRight = true;
    // k holds the number of the last block read, so the loop ends right after the block numbered
    // texts.last. Blocks with other numbers, even outside the class, are read and stored too, and
    // a later block with the same number replaces an earlier one.
    for (int k = 0; k != texts.last;) {
        if (!lines.next(&line))
            return refused(line);
        if (!line.startsWith(QLatin1Char('#')))
            continue;
        // Only the last character is the number, so "#12" counts as block 2.
        const char16_t digit = line.back().unicode();
        if (digit < u'1' || digit > u'5')
            continue;
        k = digit - u'0';
        // The single line after "#k" is the whole text of the block; a file ending right after a
        // "#k" line is refused.
        if (!lines.next(&line))
            return refused(line);
        const DictationTexts::CountCheck check = DictationTexts::checkCount(k, line.toString());
        if (!check.message.isEmpty()) {
            load.messages << check.message;
            load.countsRight = false;
        }
        // The cleaned form is stored even when its count is wrong; such a file still loads, only
        // with countsRight false.
        d.bufPart(k) = check.cleaned;
        seen[k] = true;
    }
    // A text of the class that the file lacks is an empty one.
    for (int k = texts.first; k <= texts.last; ++k) {
        // seen is indexed 1 to 5 by block number; index 0 is never set.
        if (!seen[k]) {
            load.messages << DictationTexts::tooFewMessage(k);
            load.countsRight = false;
        }
    }
    load.ok = true;
    return load;
}

Load readFile(const QString &path, const DictationData &current)
{
    const TextFiles::ReadResult r = TextFiles::readText(path);
    // A failed disk read is refused with its reason, without a quoted line.
    if (!r.ok) {
        Load load;
        load.error = QStringLiteral("Fichier invalide") + TextFiles::endOfLine() + r.error;
        return load;
    }
    return read(r.text, current);
}

} // namespace TranscriptionFile
