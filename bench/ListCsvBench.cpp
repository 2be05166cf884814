#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "files/ListCsv.h"
#include "find/FindProxyModel.h"
#include "find/ListFinder.h"
#include "rules/CsvImport.h"

// Importing a CSV of the largest list the files allow (32767 rows) and finding
// rows in such a list, against the floor of reading and decoding the same CSV
// bytes.

namespace {

constexpr int Rows = 32767;

QVector<StationRecord> drmRecords(bool accented) {
    QVector<StationRecord> records;
    records.reserve(Rows);
    for (int i = 0; i < Rows; ++i) {
        // One name in eight with letters beyond ASCII when accented.
        const QString name = accented && i % 8 == 0
                                 ? QString::fromUtf8("Rádio Señal %1 中国之声").arg(i)
                                 : QString("Radio Station %1").arg(i);
        records.append({name, QString::number(3950 + i % 20000),
                        QString("%1:00-%1:30").arg(i % 24, 2, 10, QChar('0')),
                        "Europe, North America"});
    }
    return records;
}

struct Fixture {
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    std::unique_ptr<StationList> list;

    explicit Fixture(bool accented) {
        list = std::make_unique<StationList>(ListKind::DRM);
        list->appendRecords(drmRecords(accented));
        bytes = ComposeListCsv(*list);
        path = dir.filePath("DRM.csv");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
};

Fixture& fixture(bool accented = false) {
    static Fixture plain(false);
    static Fixture mixed(true);
    return accented ? mixed : plain;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The floor: the file read and decoded from UTF-8.
void readAndDecode(const Fixture& f) {
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder.decode(readAll(f.path));
    benchmark::DoNotOptimize(text.constData());
}

// An import into an empty list: 256 rows pass the dialog's checks, the rest
// meet the limit.
void importInto(const Fixture& f, int existing) {
    const CsvImport import = CheckCsvImport(ListKind::DRM, existing, readAll(f.path));
    if (import.addedCount() + import.refused.size() != Rows) std::abort();
    benchmark::DoNotOptimize(import.records.constData());
}

// Every row through every check: a file of rows that all fail the last one
// (the stop time before the start), so none fills the list.
const QByteArray& allCheckedBytes() {
    static const QByteArray bytes = [] {
        QVector<StationRecord> records = drmRecords(false);
        for (StationRecord& r : records) r.setCell(Col::TIME, "07:00-06:00");
        return ComposeListCsv(ListKind::DRM, records);
    }();
    return bytes;
}

const QStringList Needles = {"station 1", "europe", "3999", "zzz", "north america", "07:"};

void BM_CsvFloor(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) readAndDecode(f);
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_ImportCsv(benchmark::State& state) {
    Fixture& f = fixture();
    const int existing = int(state.range(0));
    for (auto _ : state) importInto(f, existing);
    state.SetItemsProcessed(state.iterations() * Rows);
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_ImportCsvEveryRowChecked(benchmark::State& state) {
    const QByteArray& bytes = allCheckedBytes();
    for (auto _ : state) {
        const CsvImport import = CheckCsvImport(ListKind::DRM, 0, bytes);
        if (import.refused.size() != Rows) state.SkipWithError("rows added");
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_ParseCsvEveryField(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(ParseCsv(f.bytes).size());
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

// A find on a list no find has searched yet: every row folded, then searched
// for the first letter typed (every row holds it) or a longer text.
void BM_FindFirst(benchmark::State& state) {
    Fixture& f = fixture(state.range(0) != 0);
    const QString needle = state.range(1) ? QStringLiteral("station 1") : QStringLiteral("s");
    for (auto _ : state) {
        const ListFinder finder(*f.list, QLocale(QLocale::English));
        benchmark::DoNotOptimize(finder.shownRows(needle).size());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// Each further keystroke: the folded rows are kept.
void BM_FindKeystroke(benchmark::State& state) {
    Fixture& f = fixture(state.range(0) != 0);
    const ListFinder finder(*f.list, QLocale(QLocale::English));
    finder.shownRows("x");
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(finder.shownRows(Needles[i++ % Needles.size()]));
    state.SetItemsProcessed(state.iterations() * Rows);
}

// The same through the proxy the view shows, mapping included.
void BM_FindProxyKeystroke(benchmark::State& state) {
    Fixture& f = fixture();
    FindProxyModel proxy{QLocale(QLocale::English)};
    proxy.setSourceModel(f.list.get());
    proxy.setFindText("x");
    int i = 0;
    for (auto _ : state) {
        proxy.setFindText(Needles[i++ % Needles.size()]);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// The ratios the goal names, each the median of repeated runs of one
// operation over the median of the floor's.
double medianSeconds(const std::function<void()>& run, int repeats) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + repeats / 2, times.end());
    return times[size_t(repeats / 2)];
}

void BM_RatiosToFloor(benchmark::State& state) {
    Fixture& f = fixture();
    Fixture& mixed = fixture(true);
    constexpr int Repeats = 41;
    const auto coldFind = [](const Fixture& on, const QString& needle) {
        return [&on, needle] {
            const ListFinder finder(*on.list, QLocale(QLocale::English));
            benchmark::DoNotOptimize(finder.shownRows(needle).size());
        };
    };
    const ListFinder warm(*f.list, QLocale(QLocale::English));
    warm.shownRows("x");
    FindProxyModel proxy{QLocale(QLocale::English)};
    proxy.setSourceModel(f.list.get());
    proxy.setFindText("x");
    int i = 0;
    const std::pair<const char*, std::function<void()>> runs[] = {
        {"import_x_floor", [&] { importInto(f, 0); }},
        {"import_full_list_x_floor", [&] { importInto(f, 256); }},
        {"find_first_letter_x_floor", coldFind(f, "s")},
        {"find_first_word_x_floor", coldFind(f, "station 1")},
        {"find_keystroke_x_floor",
         [&] { benchmark::DoNotOptimize(warm.shownRows(Needles[i++ % Needles.size()])); }},
        {"find_proxy_keystroke_x_floor",
         [&] {
             proxy.setFindText(Needles[i++ % Needles.size()]);
             benchmark::DoNotOptimize(proxy.rowCount());
         }},
    };
    for (auto _ : state) {
        const double floor = medianSeconds([&] { readAndDecode(f); }, Repeats);
        state.counters["floor_ms"] = floor * 1e3;
        for (const auto& [name, run] : runs)
            state.counters[name] = medianSeconds(run, Repeats) / floor;
        // One name in eight beyond ASCII (accents, CJK), against its own floor.
        const double mixedFloor = medianSeconds([&] { readAndDecode(mixed); }, Repeats);
        state.counters["find_first_letter_mixed_x_floor"] =
            medianSeconds(coldFind(mixed, "s"), Repeats) / mixedFloor;
    }
}

}  // namespace

BENCHMARK(BM_CsvFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Arg(0)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsvEveryRowChecked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCsvEveryField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindFirst)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindProxyKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatiosToFloor)->Iterations(1)->Unit(benchmark::kMillisecond);
