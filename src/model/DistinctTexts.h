#pragma once

#include <QStringView>
#include <cstdint>
#include <utility>
#include <vector>

// Numbers the distinct texts it is given, 0, 1, 2... in the order first seen:
// equal texts get the same number. The table holds only 32-bit hashes and
// numbers, and a copy of each distinct text lies packed beside the others, so
// looking a text up stays in the processor's cache even for tens of thousands of
// texts, wherever the texts themselves lie.
class DistinctTexts {
public:
    // The text's number, and whether the text is new.
    std::pair<int, bool> add(QStringView text);
    // Valid until the next add.
    QStringView text(int number) const;
    int size() const { return static_cast<int>(m_ends.size()); }
    void reserve(int texts);

private:
    struct Slot {
        uint32_t hash = 0;  // 0: free
        int32_t number = 0;
    };
    void grow(size_t size);

    std::vector<Slot> m_slots;
    std::vector<char16_t> m_chars;  // the distinct texts one after another
    std::vector<size_t> m_ends;     // where each ends in m_chars
};
