#pragma once

#include <QStringView>
#include <cstdint>
#include <utility>
#include <vector>

// Numbers the distinct texts it is given, 0, 1, 2... in the order first seen:
// equal texts get the same number. The table holds only 32-bit hashes and
// numbers, so looking a text up stays in the processor's cache even for tens of
// thousands of texts. The texts are not copied: each view must outlive the table.
class DistinctTexts {
public:
    // The text's number, and whether the text is new.
    std::pair<int, bool> add(QStringView text);
    QStringView text(int number) const { return m_texts[static_cast<size_t>(number)]; }
    int size() const { return static_cast<int>(m_texts.size()); }
    void reserve(int texts);

private:
    struct Slot {
        uint32_t hash = 0;  // 0: free
        int32_t number = 0;
    };
    void grow(size_t size);

    std::vector<Slot> m_slots;
    std::vector<QStringView> m_texts;
};
