#pragma once

#include <QList>
#include <QString>
#include <QSyntaxHighlighter>

#include <memory>

class Hunspell;

// The as-you-type spelling check of the transcription areas, on Hunspell's
// French dictionary. Without a dictionary on the machine there is simply no
// check.
class SpellDictionary
{
public:
    ~SpellDictionary();

    // The French dictionary (fr_FR, else fr) from the first folder that holds
    // one, or nullptr.
    static std::unique_ptr<SpellDictionary> load(const QStringList &folders);
    // Loaded once, at first use, from the system's dictionary folders and
    // shared by every area; nullptr when the machine has none.
    static const SpellDictionary *french();

    bool isKnown(const QString &word) const;

private:
    explicit SpellDictionary(std::unique_ptr<Hunspell> hunspell);
    std::unique_ptr<Hunspell> m_hunspell;
};

// Where the words of a text stand: runs of letters, with the apostrophes and
// hyphens inside them (l'école, arc-en-ciel); a run holding a digit is no
// word.
struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const WordSpan &, const WordSpan &) = default;
};
QList<WordSpan> wordSpans(const QString &text);

// Underlines with a red wave the words the dictionary does not know.
class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    SpellHighlighter(QTextDocument *document, const SpellDictionary *dictionary);

protected:
    void highlightBlock(const QString &text) override;

private:
    const SpellDictionary *m_dictionary;
};
