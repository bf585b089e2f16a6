#include "Norms.h"

#include <iterator>
#include <limits>

namespace {

enum class Then { End, FallBack, MoveUp };
enum class Flag { Any, Set, Clear }; // the class-change flag a row asks for

// One row of a class's table: the first row, from the top, whose highest
// score reaches the current score (and whose flag condition holds) is taken.
struct Row {
    int highest;
    Flag flag;
    const char16_t *message;
    Then then;
};

constexpr int Top = std::numeric_limits<int>::max();

// The messages are those of the published norms, with their differences of
// accents, case and spacing.
constexpr Row CP[] = {
    {2, Flag::Any, u"CP : Hors échantillon, note trop faible (Q3=2). ", Then::End},
    {4, Flag::Any, u"CP : Zone mediane Octobre. ", Then::End},
    {7, Flag::Any, u"CP : Zone mediane Novembre. ", Then::End},
    {10, Flag::Any, u"CP : Zone mediane Décembre. ", Then::End},
    {13, Flag::Any, u"CP : Zone mediane Janvier. ", Then::End},
    {16, Flag::Any, u"CP : Zone mediane Février. ", Then::End},
    {19, Flag::Any, u"CP : Zone mediane Mars. ", Then::End},
    {22, Flag::Any, u"CP : Zone mediane Avril. ", Then::End},
    {25, Flag::Any, u"CP : Zone mediane Mai. ", Then::End},
    {32, Flag::Any, u"CP : Zone mediane Juin. ", Then::End},
    {Top, Flag::Set, u"CP : Fin d'année scolaire. ", Then::End},
    {Top, Flag::Clear, u"CP : Zone supérieure juin (Q1=34). ", Then::MoveUp},
};

constexpr Row CE1[] = {
    {32, Flag::Any, u"CE1 : Hors échantillon, note trop faible (Q3=28). ", Then::FallBack},
    {34, Flag::Any, u"CE1 : Zone mediane Octobre. ", Then::End},
    {36, Flag::Any, u"CE1 : Zone mediane Novembre. ", Then::End},
    {38, Flag::Any, u"CE1 : Zone mediane Décembre. ", Then::End},
    {40, Flag::Any, u"CE1 : Zone mediane Janvier. ", Then::End},
    {41, Flag::Any, u"CE1 : Zone mediane Février. ", Then::End},
    {43, Flag::Any, u"CE1 : Zone mediane Mars. ", Then::End},
    {45, Flag::Any, u"CE1 : Zone mediane Avril. ", Then::End},
    {47, Flag::Any, u"CE1 : Zone mediane Mai. ", Then::End},
    {51, Flag::Any, u"CE1 : Zone médiane Juin. ", Then::End},
    {Top, Flag::Set, u"CE1 : Fin d'année scolaire. ", Then::End},
    {Top, Flag::Clear, u"CE1 : Zone supérieure Juin (Q1=54). ", Then::MoveUp},
};

constexpr Row CE2[] = {
    {51, Flag::Any, u"CE2 : Hors échantillon, note trop faible (Q3 = 46). ", Then::FallBack},
    {53, Flag::Any, u"CE2 : Zone médiane Octobre. ", Then::End},
    {55, Flag::Any, u"CE2 : Zone médiane Novembre. ", Then::End},
    {56, Flag::Any, u"CE2 : Zone médiane Décembre. ", Then::End},
    {58, Flag::Any, u"CE2 : Zone médiane Janvier. ", Then::End},
    {59, Flag::Any, u"CE2 : Zone médiane Février. ", Then::End},
    {61, Flag::Any, u"CE2 : Zone médiane Mars. ", Then::End},
    {62, Flag::Any, u"CE2 : Zone médiane Avril. ", Then::End},
    {63, Flag::Any, u"CE2 : Zone médiane Mai. ", Then::End},
    {75, Flag::Any, u"CE2 : Zone médiane Juin (Q1=75). ", Then::End},
    {Top, Flag::Any, u"CE2 : Note élevée, hors échantillon ( Q1 Juin = 75). ", Then::End},
};

struct Table {
    const char16_t *code;
    const Row *begin;
    const Row *end;
};

// From the lowest class to the highest: a fall-back moves one place down,
// a move up one place up.
constexpr Table Tables[] = {
    {u"CP", std::begin(CP), std::end(CP)},
    {u"CE1", std::begin(CE1), std::end(CE1)},
    {u"CE2", std::begin(CE2), std::end(CE2)},
};

const Row *rowFor(const Table &table, int score, bool changed)
{
    for (const Row *row = table.begin; row != table.end; ++row) {
        const bool flagHolds = row->flag == Flag::Any || (row->flag == Flag::Set) == changed;
        if (score <= row->highest && flagHolds)
            return row;
    }
    return nullptr; // every table ends with rows that take any score
}

} // namespace

QString TraiterResultat(int score, int fallback, const QString &classe)
{
    int current = -1;
    for (int t = 0; t < int(std::size(Tables)); ++t) {
        if (classe.compare(QStringView(Tables[t].code), Qt::CaseInsensitive) == 0)
            current = t;
    }
    QString message;
    bool changed = false;
    // At most two fall-backs and one move up, never a move up after a
    // fall-back, so this ends after three tables at most.
    while (current >= 0 && current < int(std::size(Tables))) {
        const Row *row = rowFor(Tables[current], score, changed);
        if (!row)
            break;
        message += QStringView(row->message);
        if (row->then == Then::End)
            break;
        changed = true;
        if (row->then == Then::FallBack) {
            score = fallback;
            --current;
        } else {
            ++current;
        }
    }
    return message;
}
