// The shortwave schedule in the schedule window: a season of 10,000 lines
// (about 650 KB). Reading, parsing and filtering the file should stay within
// 3x of reading and decoding its bytes alone; the ratio of their medians is
// the counter x_read_decode of BM_SkedReadParseFilter.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <chrono>
#include <vector>

#include "files/ListCsv.h"
#include "schedule/ScheduleFilterProxy.h"
#include "schedule/shortwave/ShortwaveSchedule.h"
#include "schedule/shortwave/ShortwaveTableModel.h"

namespace {

constexpr int ShortwaveLines = 10'000;

QByteArray shortwaveSeasonBytes() {
    static const char* const days[] = {"", "", "", "Mo-Fr", "Sa,Su", "1245", "Sa-Mo", "irr"};
    static const char* const itu[] = {"D", "G", "CHN", "USA", "IND", "ROU", "F", "KRE"};
    static const char* const languages[] = {"E", "F", "D", "S", "A", "R", "M", "C", "HI", "-TS"};
    static const char* const targets[] = {"Eu", "NAm", "SAs", "ME", "Af", "EAs", "SAm", "Oc"};
    static const char* const sites[] = {"Nauen",     "Woofferton", "Kashi",    "Greenville",
                                        "Bengaluru", "Tiganesti",  "Issoudun", "Kujang"};
    QRandomGenerator random(26);
    QByteArray text = "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n";
    text.reserve(700'000);
    const auto hhmm = [](int m) {
        return QByteArray::number(m / 60).rightJustified(2, '0') +
               QByteArray::number(m % 60).rightJustified(2, '0');
    };
    for (int i = 0; i < ShortwaveLines; ++i) {
        const int start = random.bounded(24 * 4) * 15;
        const int stop = (start + 30 + random.bounded(8) * 30) % (24 * 60);
        const int k = random.bounded(8);
        // Mostly shortwave, some medium and long wave, a few with decimals.
        const int band = random.bounded(10);
        const int khz = band == 0  ? 153 + random.bounded(130)
                        : band < 3 ? 531 + random.bounded(1170)
                                   : 2300 + random.bounded(24'000);
        text += QByteArray::number(khz) + (band == 9 ? ".0;" : ";");
        text += hhmm(start) + '-' + hhmm(stop) + ';' + days[random.bounded(8)] + ';';
        text += QByteArray(itu[k]) + ";Radio " + QByteArray::number(i % 700) + ' ' + sites[k] + ';';
        text += QByteArray(languages[random.bounded(10)]) + ';' + targets[random.bounded(8)] + ';';
        text += QByteArray(sites[k]) + ";1;" + (i % 20 == 0 ? "1101;0331" : ";") + "\r\n";
    }
    return text;
}

const QString& shortwavePath() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("sked-b26.csv"));
        QFile file(p);
        if (file.open(QIODevice::WriteOnly)) file.write(shortwaveSeasonBytes());
        return p;
    }();
    return path;
}

QString shortwaveReadAndDecode() {
    QFile file(shortwavePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return DecodeShortwaveBytes(file.readAll());
}

// On air on a Wednesday at noon, shortwave, in English, with "radio" (all of
// them) somewhere: every condition of the filter is looked at.
const ScheduleFilter ShortwaveFilter{
    QStringLiteral("radio"), QStringLiteral("E (English)"), {}, ScheduleBand::SW, true};
const QDateTime ShortwaveWednesdayNoon(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);

// What opening the file in the window does, under a filter already set.
int shortwaveReadParseFilter(ShortwaveTableModel& model, ScheduleFilterProxy& proxy) {
    QFile file(shortwavePath());
    if (!file.open(QIODevice::ReadOnly)) return -1;
    model.setEntries(ReadShortwaveSchedule(file.readAll()).entries);
    return proxy.rowCount();
}

template <typename Work>
double shortwaveSeconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void BM_SkedReadAndDecode(benchmark::State& state) {
    const qint64 bytes = QFile(shortwavePath()).size();
    for (auto _ : state) benchmark::DoNotOptimize(shortwaveReadAndDecode());
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_SkedReadAndDecode)->Unit(benchmark::kMillisecond);

// Opening the file as the user waits for it: read, decode, parse, the model
// taking the entries and the filter's first pass. Each round also reads and
// decodes the file alone, so both medians come from the same run under the
// same load; the ratio of the medians is x_read_decode.
void BM_SkedReadParseFilter(benchmark::State& state) {
    ShortwaveTableModel model;
    model.setMoment(ShortwaveWednesdayNoon);
    ScheduleFilterProxy proxy;
    proxy.setScheduleModel(&model);
    proxy.setFilter(ShortwaveFilter);
    int shown = 0;
    std::vector<double> opens;
    std::vector<double> reads;
    for (auto _ : state) {
        reads.push_back(
            shortwaveSeconds([] { benchmark::DoNotOptimize(shortwaveReadAndDecode()); }));
        const double open = shortwaveSeconds(
            [&] { benchmark::DoNotOptimize(shown = shortwaveReadParseFilter(model, proxy)); });
        opens.push_back(open);
        state.SetIterationTime(open);
    }
    const double read = medianOf(reads);
    const double whole = medianOf(opens);
    state.counters["entries"] = double(model.rowCount());
    state.counters["shown"] = shown;
    state.counters["read_decode_ms"] = read * 1e3;
    state.counters["open_ms"] = whole * 1e3;
    state.counters["x_read_decode"] = read > 0 ? whole / read : 0;
}
BENCHMARK(BM_SkedReadParseFilter)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SkedReadOnly(benchmark::State& state) {
    for (auto _ : state) {
        QFile file(shortwavePath());
        if (!file.open(QIODevice::ReadOnly)) return;
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_SkedReadOnly)->Unit(benchmark::kMillisecond);

// The parts: the lines alone, then the model taking them, then the filter.
void BM_SkedParse(benchmark::State& state) {
    const QString text = shortwaveReadAndDecode();
    for (auto _ : state) benchmark::DoNotOptimize(ParseShortwaveText(text));
}
BENCHMARK(BM_SkedParse)->Unit(benchmark::kMillisecond);

void BM_SkedModelTakesEntries(benchmark::State& state) {
    // The entries as the reader gives them, as the window hands them on.
    const ShortwaveEntries entries = ParseShortwaveText(shortwaveReadAndDecode()).entries;
    ShortwaveTableModel model;
    model.setMoment(ShortwaveWednesdayNoon);
    for (auto _ : state) model.setEntries(entries);
}
BENCHMARK(BM_SkedModelTakesEntries)->Unit(benchmark::kMillisecond);

void BM_SkedModelAndFirstPass(benchmark::State& state) {
    const ShortwaveEntries entries = ParseShortwaveText(shortwaveReadAndDecode()).entries;
    ShortwaveTableModel model;
    model.setMoment(ShortwaveWednesdayNoon);
    ScheduleFilterProxy proxy;
    proxy.setScheduleModel(&model);
    proxy.setFilter(ShortwaveFilter);
    for (auto _ : state) {
        model.setEntries(entries);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(BM_SkedModelAndFirstPass)->Unit(benchmark::kMillisecond);

void BM_SkedFilterOnly(benchmark::State& state) {
    ShortwaveTableModel model;
    model.setMoment(ShortwaveWednesdayNoon);
    model.setEntries(ParseShortwaveText(shortwaveReadAndDecode()).entries);
    ScheduleFilterProxy proxy;
    proxy.setScheduleModel(&model);
    for (auto _ : state) {
        proxy.setFilter({});
        proxy.setFilter(ShortwaveFilter);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(BM_SkedFilterOnly)->Unit(benchmark::kMillisecond);

// A header click on a fresh schedule: the shown rows in the column's order,
// from file order. The model is loaded anew each time, untimed, so any order
// the model keeps is worked out within the sort. Arg: the column.
void BM_SkedSortByHeader(benchmark::State& state) {
    const int column = static_cast<int>(state.range(0));
    const ShortwaveEntries entries = ParseShortwaveText(shortwaveReadAndDecode()).entries;
    ShortwaveTableModel model;
    model.setMoment(ShortwaveWednesdayNoon);
    ScheduleFilterProxy proxy;
    proxy.setScheduleModel(&model);
    for (auto _ : state) {
        state.PauseTiming();
        proxy.sort(-1);
        model.setEntries(entries);
        state.ResumeTiming();
        proxy.sort(column);
        benchmark::DoNotOptimize(proxy.index(0, 0));
    }
}
BENCHMARK(BM_SkedSortByHeader)
    ->Arg(ShortwaveTableModel::Frequency)
    ->Arg(ShortwaveTableModel::Station)
    ->Arg(ShortwaveTableModel::Language)
    ->Unit(benchmark::kMillisecond);

// The season through the one CSV reader (CsvReader with ';', every field
// decoded), beside BM_SkedParse: what reading the schedule that way costs.
void BM_SkedThroughCsvReader(benchmark::State& state) {
    QFile file(shortwavePath());
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        CsvReader reader(bytes, CsvMaxFieldBytes, ';');
        CsvRow row;
        int rows = 0;
        while (reader.next(row)) ++rows;
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_SkedThroughCsvReader)->Unit(benchmark::kMillisecond);

}  // namespace
