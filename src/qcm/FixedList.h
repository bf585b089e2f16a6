#pragma once

#include <QtGlobal>

#include <array>
#include <utility>

// A list whose number of entries is fixed when it is created: it is never
// grown, shrunk or cleared, and an index outside it reads as the empty value
// and writes nothing. The QCM lists are indexed by sums and products of
// counts read from files and typed by users, so every access is checked here
// rather than at each caller.
template<class T, int N>
class FixedList
{
public:
    static constexpr int size() { return N; }
    static constexpr bool contains(qint64 index) { return index >= 0 && index < N; }

    const T &at(qint64 index) const
    {
        static const T none{};
        return contains(index) ? m_items[std::size_t(index)] : none;
    }
    const T &operator[](qint64 index) const { return at(index); }

    // False, and nothing written, when the index is outside the list.
    bool set(qint64 index, T value)
    {
        if (!contains(index))
            return false;
        m_items[std::size_t(index)] = std::move(value);
        return true;
    }

    friend bool operator==(const FixedList &, const FixedList &) = default;

private:
    std::array<T, N> m_items{};
};
