// The schedule browser on a schedule of the largest size the download takes:
// 15,000 entries, about 4 MiB. Parsing every entry and filtering them should
// stay within 3x of reading and decoding the file's bytes; the ratio is the
// counter x_read_decode of BM_ParseAndFilter.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>

#include "files/AnsiCodePage.h"
#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleFilterProxy.h"
#include "schedule/ScheduleTableModel.h"
#include "schedule/drm/ScheduleEntries.h"

namespace {

constexpr int Entries = 15'000;

QByteArray browserScheduleBytes() {
    static const char* const targets[] = {"Central and Western Europe",   "South East Asia",
                                          "North America, East Coast",    "West Africa",
                                          "Middle East and North Africa", "Australia, Pacific"};
    static const char* const languages[] = {"English", "German", "French",  "Chinese",
                                            "Hindi",   "Arabic", "Spanish", "Portuguese"};
    static const char* const sites[] = {
        "H\xF6rby transmitter station", "Issoudun relay centre",
        "Kashi shortwave station",      "Nauen transmitter site",
        "Ascension Island relay",       "Woofferton transmitting station"};
    static const char* const countries[] = {"Sweden",  "France",         "China",
                                            "Germany", "United Kingdom", "Saint Helena"};
    QRandomGenerator random(15);
    QByteArray text = "[DRMSchedule]\r\n";
    text.reserve(4'300'000);
    for (int i = 0; i < Entries; ++i) {
        const int start = random.bounded(24 * 4) * 15;
        const int stop = (start + 30 + random.bounded(8) * 30) % (24 * 60);
        const auto hhmm = [](int m) {
            return QByteArray::number(m / 60).rightJustified(2, '0') +
                   QByteArray::number(m % 60).rightJustified(2, '0');
        };
        QByteArray days(7, '1');
        for (int d = 0; d < 7; ++d)
            if (random.bounded(4) == 0) days[d] = '0';
        const int k = random.bounded(6);
        text += "StartStopTimeUTC=" + hhmm(start) + '-' + hhmm(stop) + "\r\n";
        text += "Days[SMTWTFS]=" + days + "\r\n";
        text += "Frequency=" + QByteArray::number(153 + random.bounded(26'000)) + "\r\n";
        text += QByteArray("Target=") + targets[k] + "\r\n";
        text += QByteArray("Language=") + languages[random.bounded(8)] + "\r\n";
        text += "Programme=Radio " + QByteArray::number(i) + " International Service " +
                QByteArray(languages[random.bounded(8)]) +
                " programme: news, music and features for listener\r\n";
        text += QByteArray("Site=") + sites[k] + "\r\n";
        text += QByteArray("Country=") + countries[k] + "\r\n";
        text += "Power=" + QByteArray::number(10 + random.bounded(490)) + " kW\r\n";
    }
    return text;
}

// The file on disk, written once.
const QString& schedulePath() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("DRMSchedule.ini"));
        QFile file(p);
        if (file.open(QIODevice::WriteOnly)) file.write(browserScheduleBytes());
        return p;
    }();
    return path;
}

QString readAndDecode() {
    QFile file(schedulePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return DecodeAnsiText(file.readAll(), 1252);
}

// Shortwave entries on air on Wednesday at noon that mention "service" (all
// of them) in English: every condition of the filter is looked at.
const ScheduleFilter BrowserFilter{
    QStringLiteral("service"), QStringLiteral("English"), {}, ScheduleBand::SW, true};
const UtcMoment WednesdayNoon{3, 12 * 60};

// A new schedule under a filter already set, as the window shows it.
int parseAndFilter(const QString& text, ScheduleTableModel& model, ScheduleFilterProxy& proxy) {
    model.setEntries(ParseScheduleEntries(text).entries);
    return proxy.rowCount();
}

double secondsOf(const std::function<void()>& work, int times) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
}

void BM_ReadAndDecode(benchmark::State& state) {
    qint64 bytes = QFile(schedulePath()).size();
    for (auto _ : state) benchmark::DoNotOptimize(readAndDecode());
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_ReadAndDecode)->Unit(benchmark::kMillisecond);

void BM_ParseAndFilter(benchmark::State& state) {
    const QString text = readAndDecode();
    ScheduleTableModel model;
    model.setMoment(WednesdayNoon);
    ScheduleFilterProxy proxy;
    proxy.setScheduleModel(&model);
    proxy.setFilter(BrowserFilter);
    int shown = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(shown = parseAndFilter(text, model, proxy));
    const double perRun =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        double(state.iterations());
    // The best of several reads, so the ratio errs on the high side.
    double baseline = 1e9;
    for (int i = 0; i < 20; ++i)
        baseline =
            std::min(baseline, secondsOf([] { benchmark::DoNotOptimize(readAndDecode()); }, 1));
    state.counters["entries"] = double(model.rowCount());
    state.counters["shown"] = shown;
    state.counters["x_read_decode"] = perRun / baseline;
}
BENCHMARK(BM_ParseAndFilter)->Unit(benchmark::kMillisecond);

// Typing in the search box: the filter alone over entries already parsed.
void BM_FilterOnly(benchmark::State& state) {
    ScheduleTableModel model;
    model.setMoment(WednesdayNoon);
    model.setEntries(ParseScheduleEntries(readAndDecode()).entries);
    ScheduleFilterProxy proxy;
    proxy.setScheduleModel(&model);
    for (auto _ : state) {
        proxy.setFilter({});
        proxy.setFilter(BrowserFilter);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(BM_FilterOnly)->Unit(benchmark::kMillisecond);

// The parts of BM_ParseAndFilter: the entries alone, then the model taking them.
void BM_ParseEntries(benchmark::State& state) {
    const QString text = readAndDecode();
    for (auto _ : state) benchmark::DoNotOptimize(ParseScheduleEntries(text));
}
BENCHMARK(BM_ParseEntries)->Unit(benchmark::kMillisecond);

void BM_ModelTakesEntries(benchmark::State& state) {
    const QVector<ScheduleEntry> entries = ParseScheduleEntries(readAndDecode()).entries;
    ScheduleTableModel model;
    model.setMoment(WednesdayNoon);
    for (auto _ : state) model.setEntries(entries);
}
BENCHMARK(BM_ModelTakesEntries)->Unit(benchmark::kMillisecond);

// A header click on a fresh schedule: the column's ranks are worked out, then
// the view's order. The model is loaded anew each time, untimed; the runs are
// few since that load costs more than the sort. Arg: the column.
void BM_SortByHeader(benchmark::State& state) {
    const int column = static_cast<int>(state.range(0));
    const QVector<ScheduleEntry> entries = ParseScheduleEntries(readAndDecode()).entries;
    ScheduleTableModel model;
    model.setCollationLocale(QLocale(QLocale::English));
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
BENCHMARK(BM_SortByHeader)
    ->Arg(ScheduleTableModel::Programme)
    ->Arg(ScheduleTableModel::Frequency)
    ->Arg(ScheduleTableModel::Language)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// Opening the file from the window: read, decode, parse, show unfiltered.
void BM_OpenScheduleFile(benchmark::State& state) {
    ScheduleTableModel model;
    ScheduleFilterProxy proxy;
    proxy.setScheduleModel(&model);
    for (auto _ : state) {
        model.setEntries(ParseScheduleEntries(ReadScheduleFile(schedulePath(), 1252).text).entries);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(BM_OpenScheduleFile)->Unit(benchmark::kMillisecond);

}  // namespace
