// Any bytes as receivers.json, the memory of what each receiver held: the
// reader ends, the file read through the door gives what its bytes give (or is
// set aside), and what it reads is written back so that it reads the same again.
//
// Input: the bytes of receivers.json.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdint>

#include "FuzzScratch.h"
#include "receiver/ReceiverMemory.h"

namespace {

[[noreturn]] void fail(const QString& what) { FuzzFail("fuzz_receiver_memory", what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QVector<RememberedReceiver>> parsed = ReceiverMemory::parse(bytes);
    const QString path = QDir(FuzzScratchFolder()).filePath(QStringLiteral("receivers.json"));
    QFile::remove(path + QStringLiteral(".bad"));
    WriteFuzzFile("fuzz_receiver_memory", path, bytes);
    ReceiverMemory memory(path);
    const QVector<RememberedReceiver> read = memory.all();
    const bool inReach = bytes.size() <= ReceiverMemory::MaxFileBytes;
    if (inReach && parsed && read != *parsed)
        fail(QStringLiteral("the file and its bytes disagree"));
    const bool setAside = !QFileInfo::exists(path);
    if (setAside != (!inReach || !parsed))
        fail(QStringLiteral("a file was set aside that reads, or one kept that does not"));
    if (!parsed) return 0;
    for (const RememberedReceiver& r : *parsed)
        if (r.key.isEmpty() || r.listFingerprint.size() != 64 || r.userFingerprint.size() != 64 ||
            !r.seenUtc.isValid())
            fail(QStringLiteral("an entry not whole was read"));
    const QByteArray written = ReceiverMemory::compose(*parsed);
    const std::optional<QVector<RememberedReceiver>> again = ReceiverMemory::parse(written);
    if (!again || again->size() != parsed->size() || ReceiverMemory::compose(*again) != written)
        fail(QStringLiteral("what was read does not read back the same"));
    return 0;
}
