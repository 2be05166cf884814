#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <memory>

#include "AllocationCounter.h"
#include "files/ListFileWriter.h"
#include "files/ListLoaders.h"
#include "files/WorkingCopy.h"
#include "model/UnitConversions.h"

// Loading and writing the two list files at the smallest useful size and at the
// largest the format allows (32767 records in every list), against the floor of
// merely reading and decoding, or merely saving, the same bytes.

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString listPath, userPath;
    QByteArray listUtf8, userUtf8;
};

void fillBook(StationBook& book, int records) {
    QVector<StationRecord> drm, am, fm, fav;
    for (int i = 0; i < records; ++i) {
        drm.append({QString("Radio Station %1").arg(i), QString::number(3950 + i % 20000),
                    QString("%1:00-%1:30").arg(i % 24, 2, 10, QChar('0')),
                    "Europe, North America"});
        am.append({QString("AM Station %1").arg(i), QString::number(522 + i % 1188), "MW"});
        fm.append(
            {QString("FM Station %1").arg(i), QString::number(87.5 + (i % 400) * 0.05), "VHF"});
        if (i % 2)
            fav.append(
                {QString("Favourite %1").arg(i), QString::number(88.5 + i % 10) + MhzSuffix, "FM"});
        else
            fav.append(
                {QString("Favourite %1").arg(i), QString::number(603 + i % 900) + KhzSuffix, "AM"});
    }
    book.list(ListKind::DRM).appendRecords(drm);
    book.list(ListKind::AM).appendRecords(am);
    book.list(ListKind::FM).appendRecords(fm);
    book.list(ListKind::Favourite).appendRecords(fav);
}

// One fixture per size, made once: the UTF-8 working copies as the receiver has them.
Fixture& fixture(int records) {
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& slot = fixtures[records];
    if (!slot) {
        slot = std::make_unique<Fixture>();
        StationBook book(slot->dir.path());
        fillBook(book, records);
        slot->listPath = book.context().ListFilePath;
        slot->userPath = book.context().UserFilePath;
        slot->listUtf8 = ComposeListFile(book);
        slot->userUtf8 = ComposeUserFile(book);
    }
    return *slot;
}

void putUtf8Copies(const Fixture& f) {
    for (const auto& [path, bytes] :
         {std::pair{f.listPath, f.listUtf8}, std::pair{f.userPath, f.userUtf8}}) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    }
}

void setCounters(benchmark::State& state, const Fixture& f, int records) {
    state.SetItemsProcessed(state.iterations() * records * ListKindCount);
    state.SetBytesProcessed(state.iterations() * (f.listUtf8.size() + f.userUtf8.size()));
    state.counters["utf8_bytes"] = double(f.listUtf8.size() + f.userUtf8.size());
}

// Start-up's path: both copies converted to UTF-16LE, then the four lists loaded.
void BM_LoadAllLists(benchmark::State& state) {
    const int records = int(state.range(0));
    Fixture& f = fixture(records);
    for (auto _ : state) {
        state.PauseTiming();
        putUtf8Copies(f);
        auto book = std::make_unique<StationBook>(f.dir.path());
        state.ResumeTiming();

        ConvertWorkingCopyToUtf16(f.listPath);
        ConvertWorkingCopyToUtf16(f.userPath);
        LoadAllLists(*book, true);
        benchmark::DoNotOptimize(book->list(ListKind::Favourite).count());

        state.PauseTiming();
        if (book->list(ListKind::DRM).count() != records) state.SkipWithError("wrong record count");
        book.reset();
        state.ResumeTiming();
    }
    setCounters(state, f, records);
}

// The same load once, counting every heap byte: the peak above what was in use
// before, against the UTF-8 size of the two files. The lists loaded count too.
void BM_LoadPeakMemory(benchmark::State& state) {
    const int records = int(state.range(0));
    Fixture& f = fixture(records);
    double peakRatio = 0;
    for (auto _ : state) {
        putUtf8Copies(f);
        auto book = std::make_unique<StationBook>(f.dir.path());
        SetHeapCounting(true);
        ResetHeapPeak();
        const auto before = HeapBytesInUse();
        ConvertWorkingCopyToUtf16(f.listPath);
        ConvertWorkingCopyToUtf16(f.userPath);
        LoadAllLists(*book, true);
        const auto peak = HeapPeakBytes() - before;
        SetHeapCounting(false);
        peakRatio = double(peak) / double(f.listUtf8.size() + f.userUtf8.size());
        state.counters["peak_heap_bytes"] = double(peak);
    }
    state.counters["peak_heap_x_utf8"] = peakRatio;
    state.counters["utf8_bytes"] = double(f.listUtf8.size() + f.userUtf8.size());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["process_max_rss_kib"] = double(usage.ru_maxrss);
}

// The floor of loading: reading the same files and decoding them from UTF-8.
void BM_LoadFloor(benchmark::State& state) {
    const int records = int(state.range(0));
    Fixture& f = fixture(records);
    putUtf8Copies(f);
    for (auto _ : state) {
        for (const QString& path : {f.listPath, f.userPath}) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QStringDecoder decoder(QStringConverter::Utf8);
            const QString text = decoder.decode(file.readAll());
            benchmark::DoNotOptimize(text.constData());
        }
    }
    setCounters(state, f, records);
}

void BM_WriteListFiles(benchmark::State& state) {
    const int records = int(state.range(0));
    Fixture& f = fixture(records);
    StationBook book(f.dir.path());
    fillBook(book, records);
    for (auto _ : state) {
        if (!WriteListFiles(book).ok) state.SkipWithError("write failed");
    }
    setCounters(state, f, records);
}

// The floor of writing: saving the same bytes with QSaveFile.
void BM_WriteFloor(benchmark::State& state) {
    const int records = int(state.range(0));
    Fixture& f = fixture(records);
    for (auto _ : state) {
        for (const auto& [path, bytes] :
             {std::pair{f.listPath, f.listUtf8}, std::pair{f.userPath, f.userUtf8}}) {
            QSaveFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            file.commit();
        }
    }
    setCounters(state, f, records);
}

}  // namespace

BENCHMARK(BM_LoadAllLists)->Arg(256)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPeakMemory)->Arg(256)->Arg(32767)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFloor)->Arg(256)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteListFiles)->Arg(256)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFloor)->Arg(256)->Arg(32767)->Unit(benchmark::kMillisecond);
