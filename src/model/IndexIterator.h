#pragma once

#include <QtGlobal>
#include <iterator>

// A forward iterator over a container that makes its items as they are asked
// for, by index (owner.at(i)), rather than holding them: a range-for over it
// makes one item at a time.
template <typename Owner, typename Value>
class IndexIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = Value;

    IndexIterator() = default;
    IndexIterator(const Owner* of, qsizetype at) : m_of(of), m_at(at) {}
    Value operator*() const { return m_of->at(m_at); }
    IndexIterator& operator++() {
        ++m_at;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator was = *this;
        ++m_at;
        return was;
    }
    friend bool operator==(const IndexIterator& a, const IndexIterator& b) {
        return a.m_at == b.m_at;
    }

private:
    const Owner* m_of = nullptr;
    qsizetype m_at = 0;
};
