/*
 * Reduces the lists, or the files a load took, to SHA-256 fingerprints and later tells whether the
 * book still composes to one of them. Each mark replaces the fingerprints of the one before.
 */
#include "commands/ReceiverInStep.h"

#include <QCryptographicHash>

#include "files/ListFileWriter.h"

namespace {

QByteArray fingerprint(const ComposedListFiles& files) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The first file's length ahead of it keeps "ab"+"c" from matching "a"+"bc".
    hash.addData(QByteArray::number(files.list.size()) + ':');
    hash.addData(files.list);
    hash.addData(files.user);
    return hash.result();
}

// Composes the files anew on each call, so the cost of same() grows with the lists.
QByteArray fingerprint(const StationBook& book) { return fingerprint(ComposeListFiles(book)); }

}  // namespace

void ReceiverInStep::markSame(const StationBook& book) {
    m_fingerprints = {fingerprint(book)};
    m_known = true;
    m_lastWasLoad = false;
}

void ReceiverInStep::markTaken(const StationBook& book, const ComposedListFiles& taken) {
    m_fingerprints = {fingerprint(book), fingerprint(taken)};
    m_known = true;
    m_lastWasLoad = true;
}

std::optional<bool> ReceiverInStep::same(const StationBook& book) const {
    if (!m_known) return std::nullopt;
    return m_fingerprints.contains(fingerprint(book));
}
