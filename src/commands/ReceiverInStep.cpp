#include "commands/ReceiverInStep.h"

#include <QCryptographicHash>

#include "files/ListFileWriter.h"

namespace {

QByteArray fingerprint(const StationBook& book) {
    const ComposedListFiles files = ComposeListFiles(book);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(files.list);
    // The length apart keeps "ab"+"c" from matching "a"+"bc".
    hash.addData(QByteArray::number(files.list.size()));
    hash.addData(files.user);
    return hash.result();
}

}  // namespace

void ReceiverInStep::markSame(const StationBook& book) { m_fingerprint = fingerprint(book); }

std::optional<bool> ReceiverInStep::same(const StationBook& book) const {
    if (!m_fingerprint) return std::nullopt;
    return *m_fingerprint == fingerprint(book);
}
