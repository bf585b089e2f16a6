#include "ScriptReader.h"

#include "app/ShownLine.h"
#include "app/TextEncoding.h"
#include "app/TextFiles.h"
#include "qcm/AnswerLine.h"
#include "qcm/LineReader.h"
#include "qcm/QcmData.h"
#include "qcm/QcmNumbers.h"

#include <QBuffer>
#include <QFile>

namespace ScriptReader {

namespace {

// Ends the read at the first failed check; carries the outcome out.
struct Stop {
    Outcome outcome;
};

class Reader
{
public:
    explicit Reader(QIODevice &input)
        : m_input(input)
        , m_lines(input)
    {
    }

    // Line 1, read as it stands. A line far longer than the header cannot
    // be it, so only its beginning is read; to show it, its own bytes tell
    // its code page, as reading the whole of a file that is no script would
    // take long. Only a line cut short may end inside a sequence.
    QString firstLine()
    {
        QByteArrayView line;
        if (!m_lines.next(line, kShownLineLength + 56)) {
            checkReadable();
            line = QByteArrayView();
        }
        if (TextEncoding::startsWithByteOrderMark(line)) {
            m_utf8 = true;
            line = line.sliced(3);
        }
        m_last = TextEncoding::decode(line, m_utf8 || TextEncoding::isUtf8(line, m_lines.lastLineCut()));
        return m_last;
    }

    // Once the file is known to be a script, its values are read in the
    // code page of the whole file.
    void settleCodePage()
    {
        if (m_utf8)
            return;
        const std::optional<bool> utf8 = TextEncoding::isUtf8(m_input);
        if (!utf8)
            failRead();
        m_utf8 = *utf8;
    }

    // The next line that is neither empty nor a comment.
    QString nextValue()
    {
        QByteArrayView line;
        for (;;) {
            if (!m_lines.next(line)) {
                checkReadable();
                refuse(kEndOfFile);
            }
            if (line.isEmpty() || (line.size() >= 2 && line[0] == '/' && line[1] == '/'))
                continue;
            m_last = TextEncoding::decode(line, m_utf8);
            return m_last;
        }
    }

    [[noreturn]] void refuse(const QString &reason, const QString &lineRead)
    {
        throw Stop{{Status::Refused, reason, lineRead}};
    }
    [[noreturn]] void refuse(const QString &reason) { refuse(reason, m_last); }

private:
    void checkReadable()
    {
        if (m_lines.failed())
            failRead();
    }
    [[noreturn]] void failRead()
    {
        throw Stop{{Status::Unreadable, QStringLiteral("La lecture du fichier a échoué."), {}}};
    }

    QIODevice &m_input;
    LineReader m_lines;
    QString m_last;
    bool m_utf8 = false;
};

bool same(const QString &value, const QString &expected)
{
    return value.compare(expected, Qt::CaseInsensitive) == 0;
}

void readAll(Reader &r, QcmData &qcm)
{
    if (!same(r.firstLine(), kHeader))
        r.refuse(kBadHeader);
    r.settleCodePage();
    if (!same(r.nextValue(), QStringLiteral("#global")))
        r.refuse(kNoGlobal);
    qcm.halfLoaded = true;
    qcm.titre = r.nextValue();
    qcm.comment = r.nextValue();
    qcm.consigne = r.nextValue();

    const QString items = r.nextValue();
    qcm.NbQ = QcmNumbers::leadingInteger(items);
    if (qcm.NbQ < 1)
        r.refuse(kBadItems);
    qcm.NbC = QcmNumbers::leadingInteger(r.nextValue());
    if (qcm.NbC < 1 || qcm.NbC > kMaxChoices)
        r.refuse(kBadChoices);
    qcm.NbN = QcmNumbers::leadingInteger(r.nextValue());
    if (qcm.NbN < 1 || qcm.NbN > kMaxNotes)
        r.refuse(kBadNotes);
    if (!fitsCapacity(qcm.NbQ, qcm.NbC, qcm.NbN))
        r.refuse(tooManyItems(maxItems(qcm.NbC, qcm.NbN)), items);

    for (int k = 0; k < qcm.NbN; ++k)
        qcm.EnonceNote.set(k, r.nextValue());
    if (!same(r.nextValue(), QStringLiteral("#liste")))
        r.refuse(kNoListe);

    for (qint64 q = 0; q < qcm.NbQ; ++q) {
        qcm.TextQCM.set(qcm.questionIndex(q), r.nextValue());
        for (int c = 0; c < qcm.NbC; ++c)
            qcm.TextQCM.set(qcm.choiceIndex(q, c), r.nextValue());
        for (int k = 0; k < qcm.NbN; ++k) {
            QString line = r.nextValue();
            if (!TestEntreesMultiples(line, qcm.NbC))
                r.refuse(kBadAnswer);
            qcm.RepNote.set(qcm.answerIndex(q, k), std::move(line));
        }
    }
    qcm.IndexEdition = 0;
    qcm.IndexEditNotes = 0;
    qcm.halfLoaded = false;
}

} // namespace

QString tooManyItems(int most)
{
    return QStringLiteral("#global : Nombre de questions trop grand (%1 au plus)").arg(most);
}

QString Outcome::message() const
{
    if (status == Status::Unreadable)
        return reason;
    return QStringLiteral("Erreur dans le script section : ") + reason + TextFiles::endOfLine()
         + QStringLiteral(" Ligne lue : ") + shownLine(lineRead);
}

Outcome read(QIODevice &input, QcmData &qcm)
{
    qcm.Bad = false;
    Reader reader(input);
    try {
        readAll(reader, qcm);
    } catch (const Stop &stop) {
        return stop.outcome;
    }
    return {};
}

Outcome readBytes(const QByteArray &bytes, QcmData &qcm)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, qcm);
}

Outcome readFile(const QString &path, QcmData &qcm)
{
    QFile file;
    const TextFiles::ReadResult opened = TextFiles::openForReading(file, path);
    if (!opened.ok)
        return {Status::Unreadable, opened.error, {}};
    // Read into a copy, so that a file that fails half-way changes nothing.
    QcmData work = qcm;
    Outcome outcome = read(file, work);
    if (outcome.status == Status::Unreadable)
        outcome.reason = TextFiles::readFailure(file, path);
    else
        qcm = std::move(work);
    return outcome;
}

} // namespace ScriptReader
