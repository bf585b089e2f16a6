/*
 * Finds and wraps a French Hunspell dictionary and marks unknown words in a text document. load
 * tries each folder in order and builds a Hunspell from the first pair of .aff and .dic files that
 * both exist. french keeps one such dictionary for the whole process. wordSpans cuts a block's
 * text into word spans, and SpellHighlighter asks isKnown about each span, underlining the words
 * it rejects.
 */
#include "SpellCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCharFormat>

#include <hunspell.hxx>

SpellDictionary::SpellDictionary(std::unique_ptr<Hunspell> hunspell)
    : m_hunspell(std::move(hunspell))
{
}

SpellDictionary::~SpellDictionary() = default;

std::unique_ptr<SpellDictionary> SpellDictionary::load(const QStringList &folders)
{
    for (const QString &folder : folders) {
        // Within one folder fr_FR is tried before fr; a folder that holds neither complete pair
        // passes on to the next folder.
        for (const char *name : {"fr_FR", "fr"}) {
            const QString base = QDir(folder).filePath(QString::fromLatin1(name));
            const QString aff = base + QStringLiteral(".aff");
            const QString dic = base + QStringLiteral(".dic");
            if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile())
                continue;
            auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                                       QFile::encodeName(dic).constData());
            return std::unique_ptr<SpellDictionary>(new SpellDictionary(std::move(hunspell)));
        }
    }
    return nullptr;
}

const SpellDictionary *SpellDictionary::french()
{
    // A function-local static is built on the first call and reused afterwards; a null result is
    // kept too, so the folders are not searched again.
    static const std::unique_ptr<SpellDictionary> shared =
        load({QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
              QStringLiteral("/usr/share/myspell/dicts")});
    return shared.get();
}

bool SpellDictionary::isKnown(const QString &word) const
{
    // Words go to Hunspell in the dictionary's own encoding.
    if (m_hunspell->get_dict_encoding() == "UTF-8")
        return m_hunspell->spell(word.toStdString());
    return m_hunspell->spell(word.toLatin1().toStdString());
}

QList<WordSpan> wordSpans(const QString &text)
{
    // Apostrophes, typographic apostrophes and hyphens stay inside a word only when a letter or
    // digit follows them, so "arc-en-ciel" is one span while "chat-" gives "chat" alone.
    auto inner = [](QChar c) {
        return c == QLatin1Char('\'') || c == QChar(0x2019) || c == QLatin1Char('-');
    };
    QList<WordSpan> spans;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (!text.at(i).isLetterOrNumber()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool digit = false;
        while (i < n && (text.at(i).isLetterOrNumber() || (inner(text.at(i)) && i + 1 < n
                                                           && text.at(i + 1).isLetterOrNumber()))) {
            digit = digit || text.at(i).isDigit();
            ++i;
        }
        // A run holding any digit, such as "2e", is dropped whole instead of being cut around the
        // digit.
        if (!digit)
            spans.append({start, i - start});
    }
    return spans;
}

SpellHighlighter::SpellHighlighter(QTextDocument *document, const SpellDictionary *dictionary)
    : QSyntaxHighlighter(document)
    , m_dictionary(dictionary)
{
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    // With no dictionary the block gets no spell formats at all.
    if (!m_dictionary)
        return;
    QTextCharFormat unknown;
    unknown.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    unknown.setUnderlineColor(Qt::red);
    for (const WordSpan &w : wordSpans(text)) {
        if (!m_dictionary->isKnown(text.mid(w.start, w.length)))
            setFormat(int(w.start), int(w.length), unknown);
    }
}
