/*
 * A hash table with linear probing that numbers texts. A slot's number leads through m_ends to the
 * characters in m_chars, and add() compares those when hashes agree. The table size must stay a
 * power of two, as positions are taken with a mask.
 */
#include "model/DistinctTexts.h"

#include <QHash>
#include <cstring>

namespace {

bool sameText(QStringView a, QStringView b) {
    // An empty view may have no data at all.
    return a.size() == b.size() &&
           (a.isEmpty() ||
            std::memcmp(a.data(), b.data(), static_cast<size_t>(a.size()) * sizeof(QChar)) == 0);
}

}  // namespace

QStringView DistinctTexts::text(int number) const {
    const size_t n = static_cast<size_t>(number);
    // With ends 3, 3, 7, text 1 is empty and text 2 takes units 3 to 6.
    const size_t begin = n == 0 ? 0 : m_ends[n - 1];
    return QStringView(m_chars.data() + begin, static_cast<qsizetype>(m_ends[n] - begin));
}

void DistinctTexts::reserve(int texts) {
    size_t wanted = 1024;
    while (wanted < static_cast<size_t>(texts) * 2) wanted *= 2;
    // Room for 3000 texts asks for 8192 slots; the table never shrinks.
    if (wanted > m_slots.size()) grow(wanted);
    m_ends.reserve(static_cast<size_t>(texts));
}

std::pair<int, bool> DistinctTexts::add(QStringView text) {
    // At most half full, so probes stay short.
    if (m_ends.size() * 2 >= m_slots.size()) grow(std::max<size_t>(1024, m_slots.size() * 2));
    // The low bit is forced on because a hash of 0 marks a free slot.
    const uint32_t hash = static_cast<uint32_t>(qHash(text)) | 1u;
    const size_t mask = m_slots.size() - 1;
    // Ends because growing beforehand leaves free slots.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.hash == 0) {
            slot = {hash, static_cast<int32_t>(m_ends.size())};
            const char16_t* chars = reinterpret_cast<const char16_t*>(text.data());
            if (!text.isEmpty()) m_chars.insert(m_chars.end(), chars, chars + text.size());
            m_ends.push_back(m_chars.size());
            return {slot.number, true};
        }
        if (slot.hash == hash && sameText(this->text(slot.number), text))
            return {slot.number, false};
    }
}

void DistinctTexts::grow(size_t size) {
    std::vector<Slot> table(size);
    const size_t mask = size - 1;
    // The stored texts are distinct, so they are placed by hash without comparing.
    for (const Slot& slot : m_slots) {
        if (slot.hash == 0) continue;
        size_t i = slot.hash & mask;
        while (table[i].hash != 0) i = (i + 1) & mask;
        table[i] = slot;
    }
    m_slots.swap(table);
}
