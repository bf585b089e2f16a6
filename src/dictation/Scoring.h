#pragma once

#include "PhoneticList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>

// The scoring of the dictation's texts: each checked word of a stored text
// earns phonetics (P), usage (U) and grammar (G) points, and every point
// keeps the stretch of the text that earned it, for the report's styles.

enum Category { P = 0, U = 1, G = 2 };

// A stretch of a text or of the report: start and length in characters.
struct Range {
    int start = 0;
    int length = 0;
    friend bool operator==(const Range &, const Range &) = default;
};

// One text's points: one range per point, in the order earned. Starts are
// 1-based positions in the stored text.
struct TextScore {
    std::array<QList<Range>, 3> ranges;
    // 0-based position in the report of the stored text's first character.
    int reportOffset = 0;

    int count(Category c) const { return int(ranges[c].size()); }
    int total() const { return count(P) + count(U) + count(G); }
};

// The run's walk through the phonetic list: every lookup starts where the
// last one that found its key stopped.
class PhoneticScan
{
public:
    explicit PhoneticScan(const PhoneticList &list, int indexPH = 9)
        : indexPH(indexPH), m_list(list)
    {
    }

    QString lookup(const QString &key)
    {
        lookedUp.append(key);
        return m_list.lookup(key, indexPH);
    }

    int indexPH;
    QStringList lookedUp; // every key asked for, in order, found or not

private:
    const PhoneticList &m_list;
};

// The five texts. Each reads the stored text word by word, from one space
// to the next (the last word with a space appended so that it comes whole),
// and makes its lookups in the order of the phonetic list.
TextScore scoreText1(const QString &text, PhoneticScan &scan);
TextScore scoreText2(const QString &text, PhoneticScan &scan);
TextScore scoreText3(const QString &text, PhoneticScan &scan);
TextScore scoreText4(const QString &text, PhoneticScan &scan);
TextScore scoreText5(const QString &text, PhoneticScan &scan);
