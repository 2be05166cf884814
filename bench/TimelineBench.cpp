// The timeline of a schedule of 10,000 entries, shown whole in a 1280x800
// window: each repaint scrolls on by a page (and at 1 h a step across) and
// draws the whole window into an image, as the screen would get it. Goal: a
// repaint within 8 ms.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <cstdio>
#include <string>

#include "BenchSummary.h"
#include "schedule/BroadcastOfIndex.h"
#include "schedule/ScheduleFilterProxy.h"
#include "schedule/ScheduleTableModel.h"
#include "schedule/drm/ScheduleEntries.h"
#include "widgets/TimelineView.h"

namespace {

// Measures how long TimelineView takes to scroll and draw itself into an image, at the whole-day
// zoom and at one hour. timelineSchedule writes a schedule as text, and TimelineRig parses it and
// wires model, proxy, selection and view together. scrollAndRepaint moves the view and repaints
// once per iteration, and timelineSummary sets the results against GoalMs.
constexpr int Entries = 10'000;
constexpr double GoalMs = 8.0;
const QDateTime BenchNow(QDate(2026, 12, 19), QTime(13, 30), Qt::UTC);

QString timelineSchedule() {
    QRandomGenerator random(36);
    QString text = QStringLiteral("[DRMSchedule]\r\n");
    // Minutes since midnight as four digits, zero-filled: 65 becomes 0105.
    const auto hhmm = [](int m) {
        return QStringLiteral("%1%2")
            .arg(m / 60, 2, 10, QChar(u'0'))
            .arg(m % 60, 2, 10, QChar(u'0'));
    };
    for (int i = 0; i < Entries; ++i) {
        const int start = random.bounded(24 * 4) * 15;
        // Lengths run from 30 to 360 minutes and wrap at midnight: a start at 1425 (2345) plus 30
        // gives 1455 % 1440 = 15, so the entry stops at 0015, before its own start time.
        const int stop = (start + 30 + random.bounded(12) * 30) % (24 * 60);
        QString days(7, u'1');
        for (int d = 0; d < 7; ++d)
            if (random.bounded(4) == 0) days[d] = u'0';
        // The three-argument arg fills %1 to %3 in one pass. Each later arg replaces the lowest
        // marker left, so the frequency must come before the entry number.
        text += QStringLiteral(
                    "StartStopTimeUTC=%1-%2\r\nDays[SMTWTFS]=%3\r\nFrequency=%4\r\n"
                    "Target=Europe\r\nLanguage=English\r\nProgramme=Radio %5 "
                    "International Service\r\n")
                    .arg(hhmm(start), hhmm(stop), days)
                    .arg(153 + random.bounded(26'000))
                    .arg(i);
    }
    return text;
}

// Member order matters: selection is built from the address of proxy, and destruction in reverse
// takes the view down before the selection, proxy and model it was given.
struct TimelineRig {
    ScheduleTableModel model;
    ScheduleFilterProxy proxy;
    QItemSelectionModel selection{&proxy};
    TimelineView view;
    QImage image{1280, 800, QImage::Format_ARGB32_Premultiplied};

    TimelineRig() {
        model.setEntries(ParseScheduleEntries(timelineSchedule()).entries);
        proxy.setScheduleModel(&model);
        // A fixed clock keeps the picture independent of when the benchmark runs.
        view.setClock([] { return BenchNow; });
        view.setRows(&proxy, &selection, BroadcastOfIndex);
        // Selects rows 0, 7, 14 up to 9996, 1,429 in all, so that selected and unselected rows are
        // both drawn.
        for (int row = 0; row < Entries; row += 7)
            selection.select(proxy.index(row, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view.resize(image.size());
        // Qt holds back the resize event of a hidden widget until it is shown.
        view.show();
    }
    void repaint() {
        // render() draws at once into the image, while update() would only queue a paint event
        // outside the timed loop.
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
};

void scrollAndRepaint(benchmark::State& state, TimelineZoom zoom) {
    TimelineRig rig;
    rig.view.setZoom(zoom);
    QScrollBar* vertical = rig.view.verticalScrollBar();
    int across = 0;
    for (auto _ : state) {
        const int next = vertical->value() + vertical->pageStep();
        // Jumps back to the top instead of stopping at the end: at value 900 with a page of 100
        // and a maximum of 950, next is 1000, so the view returns to 0. Stopping there would
        // repaint an unmoved view from then on.
        vertical->setValue(next > vertical->maximum() ? 0 : next);
        // The first minute moves 10 minutes per repaint and wraps after 144 of them, when 1440 %
        // 1440 gives 0.
        if (zoom != TimelineZoom::Day) rig.view.setFirstMinute((across += 10) % (24 * 60));
        rig.repaint();
    }
    state.counters["rows"] = rig.view.rowCount();
}

void BM_TimelineRepaintDay(benchmark::State& state) { scrollAndRepaint(state, TimelineZoom::Day); }
BENCHMARK(BM_TimelineRepaintDay)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_TimelineRepaintOneHour(benchmark::State& state) {
    scrollAndRepaint(state, TimelineZoom::OneHour);
}
BENCHMARK(BM_TimelineRepaintOneHour)->Unit(benchmark::kMillisecond)->Repetitions(5);

const SummaryPrinter timelineSummary(70, [](const BenchResults& r) {
    std::printf("\nTimeline of %d entries, a 1280x800 repaint with a scroll (goal %.0f ms)\n",
                Entries, GoalMs);
    for (const char* name : {"BM_TimelineRepaintDay", "BM_TimelineRepaintOneHour"}) {
        // Repetitions(5) adds this suffix to the registered name, so the two must change together;
        // otherwise the lookup fails and the line is skipped.
        const BenchFigures* f = FindFigures(r, std::string(name) + "/repeats:5");
        if (!f) continue;
        std::printf("  %-28s %7.2f ms  %5.2fx of the goal\n", name, f->ms, f->ms / GoalMs);
    }
});

}  // namespace
