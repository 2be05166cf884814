// Decoding and parsing a schedule: a realistic 256-entry reply, and a reply of
// the largest size the download takes (4 MiB), which must still parse in a
// blink since the window waits on it.
#include <benchmark/benchmark.h>

#include "files/AnsiCodePage.h"
#include "model/StationList.h"
#include "schedule/drm/ScheduleParser.h"

namespace {

QByteArray scheduleBytes(qint64 minimumSize, bool valid) {
    QByteArray text = "[DRMSchedule]\r\n";
    for (int i = 0; text.size() < minimumSize; ++i)
        text += "StartStopTimeUTC=" + QByteArray(valid ? "0600-0700" : "2300-0100") +
                "\r\nDays=1234567\r\nFrequency=" + QByteArray::number(3955 + i % 100) +
                "\r\nTarget=Central Europe\r\nLanguage=German\r\nProgramme=Radio H\xF6rby " +
                QByteArray::number(i) + "\r\nPower=100 kW\r\nSite=Somewhere\r\nAzimuth=120\r\n";
    return text;
}

void BM_RebuildFromSchedule(benchmark::State& state) {
    const bool full = state.range(0) != 0;
    // 256 valid entries, about 45 KB; or 4 MiB of entries the checks refuse,
    // so the whole text is walked.
    const QString text = DecodeAnsiText(
        full ? scheduleBytes(4 * 1024 * 1024, false) : scheduleBytes(45'000, true), 1252);
    StationList drm(ListKind::DRM);
    for (auto _ : state) benchmark::DoNotOptimize(RebuildFromSchedule(text, drm));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_RebuildFromSchedule)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DecodeAnsiText(benchmark::State& state) {
    const QByteArray bytes = scheduleBytes(4 * 1024 * 1024, true);
    const int page = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(DecodeAnsiText(bytes, page));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeAnsiText)->Arg(1252)->Arg(932)->Unit(benchmark::kMillisecond);

}  // namespace
