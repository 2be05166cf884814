#include "model/DistinctTexts.h"

#include <QHash>
#include <cstring>

namespace {

bool sameText(QStringView a, QStringView b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), static_cast<size_t>(a.size()) * sizeof(QChar)) == 0;
}

}  // namespace

void DistinctTexts::reserve(int texts) {
    size_t wanted = 1024;
    while (wanted < static_cast<size_t>(texts) * 2) wanted *= 2;
    if (wanted > m_slots.size()) grow(wanted);
    m_texts.reserve(static_cast<size_t>(texts));
}

std::pair<int, bool> DistinctTexts::add(QStringView text) {
    // At most half full, so probes stay short.
    if (m_texts.size() * 2 >= m_slots.size()) grow(std::max<size_t>(1024, m_slots.size() * 2));
    const uint32_t hash = static_cast<uint32_t>(qHash(text)) | 1u;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.hash == 0) {
            slot = {hash, static_cast<int32_t>(m_texts.size())};
            m_texts.push_back(text);
            return {slot.number, true};
        }
        if (slot.hash == hash && sameText(m_texts[static_cast<size_t>(slot.number)], text))
            return {slot.number, false};
    }
}

void DistinctTexts::grow(size_t size) {
    std::vector<Slot> table(size);
    const size_t mask = size - 1;
    for (const Slot& slot : m_slots) {
        if (slot.hash == 0) continue;
        size_t i = slot.hash & mask;
        while (table[i].hash != 0) i = (i + 1) & mask;
        table[i] = slot;
    }
    m_slots.swap(table);
}
