// Sorting a full-size list (32767 rows) by a text, a numeric and an all-equal
// column, next to a plain std::sort over keys computed beforehand. The goal is
// each list sort within 2x of its baseline.
#include <benchmark/benchmark.h>

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "BenchSummary.h"
#include "ListFileCorpus.h"
#include "commands/ColumnSort.h"
#include "model/NumberText.h"
#include "model/StationList.h"

namespace {

// Times SortListByColumn on generated station rows and, over the same rows, several index sorts
// that serve as yardsticks. makeRows uses a fixed seed, so a list sort and its baselines given the
// same Names value see identical data, and localeFor gives them the same locale. The index sorts
// never move a row: they order row numbers, and differ in how much key work falls inside the timed
// loop. The benchmarks meet again in sortSummary, which finds their results by registered name and
// prints the ratios.
constexpr int Rows = 32767;

// Latin and Chinese: random names, nearly all distinct. Repeated: the corpus's
// names, one distinct in six, as real lists repeat them.
enum class Names { Latin, Chinese, Repeated };

// Three to seven letters of random case follow the word and the space, so the case-insensitive
// collators below have real case differences to fold.
QString latinName(QRandomGenerator& random) {
    static const char* const words[] = {"Radio", "Voice", "World", "Deutsch", "Music",
                                        "News",  "BBC",   "Kiss",  "Classic", "Jazz"};
    QString name = QString::fromLatin1(words[random.bounded(10)]);
    name += u' ';
    for (int i = 0, n = 3 + random.bounded(5); i < n; ++i)
        name += QChar(random.bounded(2) ? u'a' + random.bounded(26) : u'A' + random.bounded(26));
    return name;
}

QString chineseName(QRandomGenerator& random) {
    QString name;
    // Two to four code points from U+4E00 up to 0x4E00 + 0x4FFF = U+9DFF, all within the CJK
    // Unified Ideographs block. The suffix added on return is the same for each name, so names
    // differ only in front of it.
    for (int i = 0, n = 2 + random.bounded(3); i < n; ++i)
        name += QChar(static_cast<char16_t>(0x4E00 + random.bounded(0x5000)));
    return name + QStringLiteral("电台");
}

QVector<StationRecord> makeRows(Names names) {
    // The constant seed makes repeated calls return the same rows. The draws share one generator,
    // name first and then frequency, so adding or reordering a draw changes the rows that follow
    // and makes new timings incomparable with old ones.
    QRandomGenerator random(20261218);
    QVector<StationRecord> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i) {
        const QString name = names == Names::Latin     ? latinName(random)
                             : names == Names::Chinese ? chineseName(random)
                                                       : CorpusName(random.bounded(Rows), Rows);
        // Steps of 0.1 from 87.5 to 108.0 give 206 possible values, so about 159 rows share each
        // frequency and the numeric sort meets many ties. The band in the next line is the same
        // for all rows, which makes Col::BAND the all-equal column.
        const QString freq = NumberText(87.5 + random.bounded(206) / 10.0);
        rows.append(StationRecord(name, freq, QStringLiteral("VHF")));
    }
    return rows;
}

// Names the locale outright instead of taking the system's, so the order and the cost of the keys
// do not follow the settings of the machine.
QLocale localeFor(Names names) {
    return names == Names::Chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                   : QLocale(QLocale::English, QLocale::UnitedStates);
}

// The list is filled once and reused. Each iteration puts the generated order back with the clock
// stopped, so the timed part is the sort and one read of its result.
void sortList(benchmark::State& state, Names names, int column, SortComparison comparison) {
    const QVector<StationRecord> rows = makeRows(names);
    const QLocale locale = localeFor(names);
    StationList list(ListKind::FM);
    list.appendRecords(rows);
    for (auto _ : state) {
        state.PauseTiming();
        // Without this the second iteration would start from the order the first one left, and
        // would time sorting an already sorted list.
        list.overwriteTexts(rows);
        // Unshare the rows from `rows`, as a list in the window holds them alone.
        list.setText(0, Col::PROG, rows[0].cell(Col::PROG));
        state.ResumeTiming();
        SortListByColumn(list, column, 3, Qt::AscendingOrder, comparison, locale);
        benchmark::DoNotOptimize(list.text(0, column).size());
    }
}

// The floor: index sort over collation keys that already exist.
void sortPrecomputedKeys(benchmark::State& state, Names names, int column) {
    const QVector<StationRecord> rows = makeRows(names);
    QCollator collator(localeFor(names));
    // Must match the other collators here: keys made under different case rules would have another
    // length and order, and the baselines could no longer be compared with each other.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(Rows);
    for (const StationRecord& row : rows) keys.push_back(collator.sortKey(row.cell(column)));
    std::vector<int> order(Rows);
    for (auto _ : state) {
        // Starts again from row order, since the previous iteration left the numbers sorted. The
        // refill is timed, but it is one linear pass beside the sort.
        std::iota(order.begin(), order.end(), 0);
        // Sorts row numbers through the keys, so a swap moves an int and not a key. std::sort is
        // not stable: rows with equal keys may end in any order, which a floor can afford.
        std::sort(order.begin(), order.end(),
                  [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
}

// The same floor with the keys made inside the timed loop.
void keysThenSort(benchmark::State& state, Names names, int column) {
    const QVector<StationRecord> rows = makeRows(names);
    QCollator collator(localeFor(names));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> order(Rows);
    for (auto _ : state) {
        // Declared inside the loop so that allocating, filling and freeing the keys all count
        // towards the time.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(Rows);
        for (const StationRecord& row : rows) keys.push_back(collator.sortKey(row.cell(column)));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
}

// One key per distinct text, then the index sort over them: what the list sort
// does without finding the distinct texts (known here beforehand).
void distinctKeysThenSort(benchmark::State& state, Names names, int column) {
    const QVector<StationRecord> rows = makeRows(names);
    QCollator collator(localeFor(names));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Maps each text to its index in texts, in order of first appearance. Rows A, B, A give texts
    // {A, B} and keyOf {0, 1, 0}, so two keys serve three rows. Texts that differ only in case are
    // distinct here and get a key each, though those keys may compare equal.
    QHash<QString, int> numbers;
    QStringList texts;
    std::vector<int> keyOf(Rows);
    for (int r = 0; r < Rows; ++r) {
        const QString& text = rows[r].cell(column);
        auto it = numbers.find(text);
        if (it == numbers.end()) {
            // texts.size() is read before the append, so it is the index the new text is about to
            // take.
            it = numbers.insert(text, int(texts.size()));
            texts.append(text);
        }
        keyOf[size_t(r)] = it.value();
    }
    std::vector<int> order(Rows);
    for (auto _ : state) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(size_t(texts.size()));
        for (const QString& text : texts) keys.push_back(collator.sortKey(text));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            // Two lookups per side, row to text number and then to key; this extra step is the
            // price of making fewer keys.
            return keys[size_t(keyOf[size_t(a)])].compare(keys[size_t(keyOf[size_t(b)])]) < 0;
        });
        benchmark::DoNotOptimize(order.data());
    }
}

// What the list sort spends on collation keys alone, to tell it from the sort.
void collationKeysOnly(benchmark::State& state, Names names, int column) {
    const QVector<StationRecord> rows = makeRows(names);
    QCollator collator(localeFor(names));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Same key loop as keysThenSort without the index sort, so the difference between the two
    // times is roughly what the sort costs.
    for (auto _ : state) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(Rows);
        for (const StationRecord& row : rows) keys.push_back(collator.sortKey(row.cell(column)));
        benchmark::DoNotOptimize(keys.data());
    }
}

void sortPrecomputedNumbers(benchmark::State& state) {
    const QVector<StationRecord> rows = makeRows(Names::Latin);
    std::vector<double> keys;
    // The texts are turned into numbers before the clock starts, so the loop below compares plain
    // doubles and leaves out the cost of parsing.
    for (const StationRecord& row : rows) keys.push_back(NumericValue(row.cell(Col::FREQ)));
    std::vector<int> order(Rows);
    for (auto _ : state) {
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
        benchmark::DoNotOptimize(order.data());
    }
}

}  // namespace

// The capture name becomes part of the benchmark's name, here sortList/ProgLatin, and sortSummary
// looks results up by that string. Renaming a case here without changing the summary makes its
// figure read as 0 there.
BENCHMARK_CAPTURE(sortList, ProgLatin, Names::Latin, Col::PROG, SortComparison::Text)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortPrecomputedKeys, ProgLatin, Names::Latin, Col::PROG)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keysThenSort, ProgLatin, Names::Latin, Col::PROG)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(collationKeysOnly, ProgLatin, Names::Latin, Col::PROG)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortList, ProgChinese, Names::Chinese, Col::PROG, SortComparison::Text)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortPrecomputedKeys, ProgChinese, Names::Chinese, Col::PROG)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keysThenSort, ProgChinese, Names::Chinese, Col::PROG)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(collationKeysOnly, ProgChinese, Names::Chinese, Col::PROG)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(distinctKeysThenSort, ProgLatin, Names::Latin, Col::PROG)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(distinctKeysThenSort, ProgChinese, Names::Chinese, Col::PROG)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(distinctKeysThenSort, ProgRepeated, Names::Repeated, Col::PROG)
    ->Unit(benchmark::kMillisecond);
// All rows hold the same band, so a single key is made and no comparison finds one row less than
// another.
BENCHMARK_CAPTURE(distinctKeysThenSort, BandEqualKeys, Names::Latin, Col::BAND)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortList, ProgRepeated, Names::Repeated, Col::PROG, SortComparison::Text)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortPrecomputedKeys, ProgRepeated, Names::Repeated, Col::PROG)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keysThenSort, ProgRepeated, Names::Repeated, Col::PROG)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortList, FreqNumeric, Names::Latin, Col::FREQ, SortComparison::Numeric)
    ->Unit(benchmark::kMillisecond);
// The frequencies collated as text instead of compared as numbers. The summary does not print this
// case; it shows up among the ordinary results only.
BENCHMARK_CAPTURE(sortPrecomputedKeys, FreqAsText, Names::Latin, Col::FREQ)
    ->Unit(benchmark::kMillisecond);
// A plain BENCHMARK would be registered under the bare function name, so the name with the slash
// is set by hand to match the one the summary asks for.
BENCHMARK(sortPrecomputedNumbers)
    ->Name("sortPrecomputedNumbers/FreqNumeric")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortList, BandEqualKeys, Names::Latin, Col::BAND, SortComparison::Text)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortPrecomputedKeys, BandEqualKeys, Names::Latin, Col::BAND)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keysThenSort, BandEqualKeys, Names::Latin, Col::BAND)
    ->Unit(benchmark::kMillisecond);

namespace {

const SummaryPrinter sortSummary(40, [](const BenchResults& r) {
    // A benchmark without figures, for example one left out by a filter, yields 0, and the code
    // below takes 0 to mean not measured.
    const auto ms = [&](const std::string& name) {
        const BenchFigures* f = FindFigures(r, name);
        return f ? f->ms : 0.0;
    };
    std::printf("\nSorting 32767 rows, medians in ms\n");
    for (const char* c : {"ProgRepeated", "ProgLatin", "ProgChinese", "BandEqualKeys"}) {
        const double list = ms(std::string("sortList/") + c);
        const double precomputed = ms(std::string("sortPrecomputedKeys/") + c);
        const double distinct = ms(std::string("distinctKeysThenSort/") + c);
        const double everyRow = ms(std::string("keysThenSort/") + c);
        // Without a list time there is nothing to compare, so the whole line for this case is left
        // out.
        if (!list) continue;
        // The ratios divide the list sort by the baseline: 30 ms against 20 ms prints 1.50x. A
        // baseline that was not measured prints as 0.000 with a ratio of 0.00x instead of dividing
        // by zero, so such a ratio does not mean the goal was met.
        std::printf(
            "%-14s list %8.3f | std::sort on keys made before %8.3f (%.2fx, goal <= 2 "
            "for repeated names) | a key per distinct text + sort %8.3f (%.2fx, goal <= "
            "1.2 for distinct names) | a key per row + sort %8.3f\n",
            c, list, precomputed, precomputed ? list / precomputed : 0, distinct,
            distinct ? list / distinct : 0, everyRow);
    }
    const double numeric = ms("sortList/FreqNumeric");
    const double numbers = ms("sortPrecomputedNumbers/FreqNumeric");
    // Needs both figures, since the ratio is printed without a guard of its own.
    if (numeric && numbers)
        std::printf("FreqNumeric    list %8.3f | std::sort on numbers made before %8.3f (%.2fx)\n",
                    numeric, numbers, numeric / numbers);
});

}  // namespace
