// Any bytes as reminders.ini: the reader ends, the file read through the door
// gives what its bytes give, and what it reads is written back so that it
// reads the same again.
//
// Input: the bytes of reminders.ini.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdint>

#include "FuzzScratch.h"
#include "session/RemindersFile.h"

namespace {

[[noreturn]] void fail(const QString& what) { FuzzFail("fuzz_reminders", what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QVector<Reminder>> parsed = ParseRemindersFile(bytes);
    const QString path = QDir(FuzzScratchFolder()).filePath(QStringLiteral("reminders.ini"));
    WriteFuzzFile("fuzz_reminders", path, bytes);
    const RemindersRead read = ReadRemindersFile(path);
    if (bytes.size() <= MaxRemindersBytes && read.refusal.isEmpty() != parsed.has_value())
        fail(QStringLiteral("the file and its bytes disagree: %1").arg(read.refusal));
    if (bytes.size() > MaxRemindersBytes && read.refusal.isEmpty())
        fail(QStringLiteral("a file past the cap was read"));
    if (!parsed) return 0;
    for (const Reminder& r : *parsed)
        if (r.minutesBefore < 1 || r.minutesBefore > Reminder::MostMinutesBefore ||
            r.broadcast.endMinute <= r.broadcast.startMinute || r.broadcast.dayMask > 0x7F)
            fail(QStringLiteral("a reminder out of range was read"));
    const QByteArray written = ComposeRemindersFile(*parsed);
    const std::optional<QVector<Reminder>> again = ParseRemindersFile(written);
    if (!again || again->size() != parsed->size() || ComposeRemindersFile(*again) != written)
        fail(QStringLiteral("what was read does not read back the same"));
    return 0;
}
