// Any bytes as sources.ini, the listener's schedule sources: the reader ends;
// what it reads is a list of sources each of which could be kept as it
// stands; written again and read back, it gives the same sources; and the
// file read through the door gives what its bytes give (nothing past the cap).
//
// Input: the bytes of sources.ini.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdint>

#include "FuzzScratch.h"
#include "schedule/network/ScheduleSourcesFile.h"

namespace {

[[noreturn]] void fail(const QString& what) { FuzzFail("fuzz_sources_file", what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<ScheduleSources> sources = ParseSourcesFile(bytes);
    if (sources) {
        if (sources->size() > MaxSources) fail(QStringLiteral("more sources than the limit"));
        for (qsizetype i = 0; i < sources->size(); ++i)
            if (!SourceRefusal((*sources)[i], sources->mid(0, i)).isEmpty())
                fail(QStringLiteral("a source that cannot be kept: %1").arg((*sources)[i].name));
        const std::optional<ScheduleSources> again = ParseSourcesFile(SourcesFileBytes(*sources));
        if (!again || *again != *sources)
            fail(QStringLiteral("written and read back, the sources differ"));
    }
    const QString path = QDir(FuzzScratchFolder()).filePath(QStringLiteral("sources.ini"));
    WriteFuzzFile("fuzz_sources_file", path, bytes);
    const ScheduleSources read = PeekSourcesFile(path);
    if (bytes.size() <= MaxSourcesFileBytes && read != sources.value_or(ScheduleSources()))
        fail(QStringLiteral("the file gives other sources than its bytes"));
    if (bytes.size() > MaxSourcesFileBytes && !read.isEmpty())
        fail(QStringLiteral("a file past the cap was read"));
    return 0;
}
