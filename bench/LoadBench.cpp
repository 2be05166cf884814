// Loading the list files at three sizes (3 x N records in List.ini, N favourites
// in User.ini), against the floor of reading the files and decoding them to
// QString and against two peers over the same files in the same run: inih (C)
// and QSettings. The summary at the end gives each ratio.
#include <benchmark/benchmark.h>
#include <ini.h>

#include <QFile>
#include <QSettings>
#include <QStringDecoder>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "AllocationCounter.h"
#include "BenchSummary.h"
#include "InihParse.h"
#include "ListFileCorpus.h"
#include "files/ListLoaders.h"
#include "files/TextCodec.h"
#include "files/WorkingCopy.h"
#include "model/AmBand.h"
#include "model/NumberText.h"
#include "model/UnitConversions.h"
#include "session/WorkingCopies.h"

namespace {

// Used both to register the benchmarks and to build the summary rows, so a size added here appears
// in both.
constexpr int Sizes[] = {256, 4096, 32767};

void setCounters(benchmark::State& state, const ListFileCorpus& corpus) {
    state.SetItemsProcessed(state.iterations() * state.range(0) * ListKindCount);
    // Throughput is counted in UTF-8 bytes for each loader, even where the start-up works on
    // UTF-16 text, so the rates can be compared.
    state.SetBytesProcessed(state.iterations() * corpus.utf8Size());
    state.counters["utf8_bytes"] = double(corpus.utf8Size());
}

// Each timed load fills a fresh book; making and freeing it is not timed.
template <typename Load>
void timeLoads(benchmark::State& state, const ListFileCorpus& corpus, Load load) {
    const int records = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // appendRecords adds to what a list already holds, so a book used twice would end with
        // double the count and fail the check below.
        auto book = std::make_unique<StationBook>(corpus.dir.path());
        state.ResumeTiming();
        load(*book);
        benchmark::DoNotOptimize(book->list(ListKind::Favourite).count());
        state.PauseTiming();
        // One list from each file is checked: DRM comes from List.ini and the favourites from
        // User.ini, so a file that did not load shows up here.
        if (book->list(ListKind::DRM).count() != records ||
            book->list(ListKind::Favourite).count() != records)
            state.SkipWithError("wrong record count");
        // Freed by hand while the timer is paused; left to the end of the scope, the destructor
        // would run after ResumeTiming and be timed.
        book.reset();
        state.ResumeTiming();
    }
    setCounters(state, corpus);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The floor: read each file and decode it from UTF-8.
void BM_LoadFloor(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    // The corpus is shared by all benchmarks of this size, and the start-up ones leave its files
    // converted, so the UTF-8 text is put back before measuring.
    corpus.putUtf8Copies();
    for (auto _ : state) {
        for (const QString& path : {corpus.listPath, corpus.userPath}) {
            // A decoder keeps state between calls, such as an unfinished byte sequence, so each
            // file gets its own.
            QStringDecoder decoder(QStringConverter::Utf8);
            // The QString type matters: decode returns a lazy object that refers to the temporary
            // bytes, and the conversion happens on assignment. With auto, nothing would be decoded
            // here and the bytes would be gone after this statement.
            const QString text = decoder.decode(readAll(path));
            benchmark::DoNotOptimize(text.constData());
        }
    }
    setCounters(state, corpus);
}

// The loaders on the plain UTF-8 files, as the receiver holds them.
void BM_LoadTunebookFile(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    corpus.putUtf8Copies();
    timeLoads(state, corpus, [](StationBook& book) { LoadAllLists(book); });
}

// Start-up as the program runs it: the working copies checked and converted to
// UTF-16LE, then loaded from the texts the conversion holds.
void startUp(StationBook& book) { LoadWorkingCopies(book, PrepareWorkingCopies(book)); }

// Does not go through timeLoads, because here the files have to be restored before each load and
// not just once before the loop.
void BM_LoadTunebookStartUp(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    const int records = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration left the files in UTF-16, so without this only the first one
        // would measure a conversion.
        corpus.putUtf8Copies();
        auto book = std::make_unique<StationBook>(corpus.dir.path());
        state.ResumeTiming();
        startUp(*book);
        state.PauseTiming();
        if (book->list(ListKind::DRM).count() != records) state.SkipWithError("wrong count");
        book.reset();
        state.ResumeTiming();
    }
    setCounters(state, corpus);
}

// Start-up as it was wired before: the conversion writes the copy, the loaders
// read it back.
void BM_LoadTunebookStartUpReadBack(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    const int records = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        corpus.putUtf8Copies();
        auto book = std::make_unique<StationBook>(corpus.dir.path());
        state.ResumeTiming();
        // A result that tests true means the conversion failed. The conversions belong to the
        // timed part, as does the second reading by LoadAllLists.
        if (ConvertWorkingCopyToUtf16(corpus.listPath) ||
            ConvertWorkingCopyToUtf16(corpus.userPath))
            state.SkipWithError("working copy not converted");
        LoadAllLists(*book);
        state.PauseTiming();
        if (book->list(ListKind::DRM).count() != records) state.SkipWithError("wrong count");
        book.reset();
        state.ResumeTiming();
    }
    setCounters(state, corpus);
}

// The table is sized for the keys ahead, as a loader that knows its files would.
size_t expectedKeys(const benchmark::State& state, int keysPerRecord) {
    // Size 256 with 11 keys a record gives 2832 places, and with 4 keys 1040.
    return size_t(state.range(0)) * size_t(keysPerRecord) + 16;
}

void BM_ParseInih(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    corpus.putUtf8Copies();
    for (auto _ : state) {
        IniValues list = ParseWithInih(corpus.listPath, expectedKeys(state, 11));
        IniValues user = ParseWithInih(corpus.userPath, expectedKeys(state, 4));
        benchmark::DoNotOptimize(list.size() + user.size());
        state.PauseTiming();
        // Emptied while the timer is paused, so that freeing a large table is not charged to the
        // parser.
        list = {};
        user = {};
        state.ResumeTiming();
    }
    setCounters(state, corpus);
}

// The strongest peer loader with inih: its handler fills the records as the
// lines come, folding the case of names and keeping the first of duplicates.
struct InihLists {
    static constexpr int Kinds = ListKindCount;
    // -1 means no count seen yet, which lets a count of 0 stand as a first value. The four entries
    // are written out, so a fifth kind would start at 0 and look already set.
    int counts[Kinds] = {-1, -1, -1, -1};
    struct Row {
        // Indexed by the Col constants when filled but by plain numbers in fillFromInih, so the
        // two have to agree.
        QString cells[4];
        // One bit for each cell already given. An empty cell could not tell this, since a first
        // value may itself be empty.
        unsigned set = 0;
    };
    // One table for each kind, indexed by the record number from the section name.
    std::vector<Row> rows[Kinds];
};

// Folds ASCII letters into buffer (names longer than it are never ours).
bool folded(const char* text, char* buffer, size_t room) {
    size_t i = 0;
    for (; text[i]; ++i) {
        // Leaves room for the closing zero: a buffer of 32 takes 31 characters. On false the
        // buffer has no terminator and must not be read as a string.
        if (i + 1 == room) return false;
        const char c = text[i];
        // Only A to Z change, whatever the locale; the bytes of a UTF-8 sequence pass through as
        // they are.
        buffer[i] = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    }
    buffer[i] = 0;
    return true;
}

// Called by inih for each key and value, with user as the InihLists given to ini_parse. For
// example, Frequency in [12DRMSchedule] folds to "frequency" and "12drmschedule", splits into
// record 12 and the DRM suffix, and lands in row 12 of that table. Lines that do not concern the
// lists also return 1, because inih takes 0 as an error.
int fillRecords(void* user, const char* sectionName, const char* keyName, const char* value) {
    auto& lists = *static_cast<InihLists*>(user);
    char section[64], key[32];
    if (!folded(sectionName, section, sizeof section) || !folded(keyName, key, sizeof key))
        return 1;
    // Both tables are in ListKind order: their index is compared with ListKind values below and
    // selects the count and the rows.
    static const char* const countKeys[] = {"drmnumber", "amnumber", "fmnumber", "favnumber"};
    static const char* const suffixes[] = {"drmschedule", "amschedule", "fmschedule",
                                           "favschedule"};
    if (std::strcmp(section, "total") == 0) {
        // A count is stored only while it is negative, so the first of two duplicates wins. Text
        // that is not a number becomes 0.
        for (int k = 0; k < InihLists::Kinds; ++k)
            if (std::strcmp(key, countKeys[k]) == 0 && lists.counts[k] < 0)
                lists.counts[k] = std::atoi(value);
        return 1;
    }
    char* rest = section;
    long n = std::strtol(section, &rest, 10);
    // rest still at the start means the name has no leading number. The upper bound also limits
    // how far a section name can make the table grow, and it catches overflow, where strtol
    // returns the largest long.
    if (rest == section || n < 0 || n >= MaxFileRecords) return 1;
    int kind = 0;
    while (kind < InihLists::Kinds && std::strcmp(rest, suffixes[kind]) != 0) ++kind;
    if (kind == InihLists::Kinds) return 1;
    // Stays -1 for a key that this kind does not use: a target counts only in DRM sections and a
    // type only in favourites.
    int cell = -1;
    if (std::strcmp(key, "programme") == 0)
        cell = Col::PROG;
    else if (std::strcmp(key, "frequency") == 0)
        cell = Col::FREQ;
    else if (kind == int(ListKind::DRM) && std::strcmp(key, "startstoptimeutc") == 0)
        cell = Col::TIME;
    else if (kind == int(ListKind::DRM) && std::strcmp(key, "target") == 0)
        cell = Col::TARG;
    else if (kind == int(ListKind::Favourite) && std::strcmp(key, "type") == 0)
        cell = Col::SYST;
    if (cell < 0) return 1;
    auto& rows = lists.rows[kind];
    // Sections may come in any order or with gaps: record 5 arriving when there are 3 rows makes
    // 6, and rows 3 and 4 stay blank unless their sections follow.
    if (size_t(n) >= rows.size()) rows.resize(size_t(n) + 1);
    InihLists::Row& row = rows[size_t(n)];
    // Keeps the first of duplicate keys: cell 2 has mask 4, and once that bit is set later values
    // are passed over.
    if (!(row.set & (1u << cell))) {
        row.set |= 1u << cell;
        // The text has to be copied out now, since inih reuses its line buffer after the handler
        // returns.
        row.cells[cell] = QString::fromUtf8(value);
    }
    return 1;
}

// Turns the raw cells into records once both files are parsed. It cannot run earlier, because a
// count may come after the sections it belongs to.
void fillFromInih(StationBook& book, InihLists& lists) {
    for (ListKind kind : AllListKinds) {
        auto& rows = lists.rows[int(kind)];
        // The count decides, not the sections found: a missing one gives an empty list, a count of
        // 3 drops rows 3 and up, and a count above the rows present is filled with blank records.
        const int count = std::max(0, lists.counts[int(kind)]);
        if (rows.size() < size_t(count)) rows.resize(size_t(count));
        QVector<StationRecord> records;
        records.reserve(count);
        for (int n = 0; n < count; ++n) {
            QString* c = rows[size_t(n)].cells;
            switch (kind) {
                case ListKind::DRM:
                    records.append({c[0], c[1], c[2], c[3]});
                    break;
                case ListKind::AM:
                    // The third field is worked out from the frequency and not read from the file,
                    // so this loader does that work as well.
                    records.append(
                        {c[0], c[1], AMBand(NumericValue(c[1]), BandContext::ReadFromFile)});
                    break;
                case ListKind::FM:
                    records.append({c[0], FmFileToRecord(c[1]), QStringLiteral("VHF")});
                    break;
                case ListKind::Favourite:
                    // The type is passed along because the conversion of a favourite's frequency
                    // takes both.
                    records.append({c[0], FavouriteFileToRecord(c[1], c[2]), c[2]});
                    break;
            }
        }
        book.list(kind).appendRecords(std::move(records));
    }
}

void BM_LoadInih(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    corpus.putUtf8Copies();
    timeLoads(state, corpus, [&](StationBook& book) {
        // Declared inside the load, so each iteration starts with unset counts and bits. Both
        // files fill the same object, each adding its own counts and rows.
        InihLists lists;
        // The C parser takes a path in the file system's encoding; the temporary that holds it
        // lives until the call returns.
        ini_parse(QFile::encodeName(corpus.listPath).constData(), fillRecords, &lists);
        ini_parse(QFile::encodeName(corpus.userPath).constData(), fillRecords, &lists);
        fillFromInih(book, lists);
    });
}

// QSettings in IniFormat: it parses the whole file on the first read. Its names
// are case-sensitive, so the keys are asked as written.
void BM_LoadQSettings(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    corpus.putUtf8Copies();
    timeLoads(state, corpus, [&](StationBook& book) {
        const struct {
            ListKind kind;
            const char* countKey;
            const char* suffix;
        } lists[] = {{ListKind::DRM, "drmnumber", "DRMSchedule"},
                     {ListKind::AM, "amnumber", "AMSchedule"},
                     {ListKind::FM, "fmnumber", "FMSchedule"},
                     {ListKind::Favourite, "favnumber", "FAVSchedule"}};
        // Opened inside the load, so that the reading falls within the timed part.
        QSettings listSettings(corpus.listPath, QSettings::IniFormat);
        QSettings userSettings(corpus.userPath, QSettings::IniFormat);
        for (const auto& l : lists) {
            QSettings& s = l.kind == ListKind::Favourite ? userSettings : listSettings;
            // A missing count converts to 0, which leaves that list empty.
            const int count =
                s.value(QStringLiteral("Total/") + QLatin1StringView(l.countKey)).toInt();
            QVector<StationRecord> records;
            records.reserve(count);
            for (int n = 0; n < count; ++n) {
                // QSettings addresses a key as section/key, so record 0 of the DRM list is asked
                // for as "0DRMSchedule/Programme".
                const QString section = QString::number(n) + QLatin1StringView(l.suffix) + u'/';
                QString prog = s.value(section + QStringLiteral("Programme")).toString();
                QString freq = s.value(section + QStringLiteral("Frequency")).toString();
                switch (l.kind) {
                    case ListKind::DRM:
                        records.append(
                            {prog, freq,
                             s.value(section + QStringLiteral("StartStopTimeUTC")).toString(),
                             s.value(section + QStringLiteral("Target")).toString()});
                        break;
                    case ListKind::AM:
                        records.append(
                            {prog, freq, AMBand(freq.toDouble(), BandContext::ReadFromFile)});
                        break;
                    case ListKind::FM:
                        records.append({prog, FmFileToRecord(freq), QStringLiteral("VHF")});
                        break;
                    case ListKind::Favourite: {
                        QString system = s.value(section + QStringLiteral("TYPE")).toString();
                        records.append({prog, FavouriteFileToRecord(freq, system), system});
                        break;
                    }
                }
            }
            book.list(l.kind).appendRecords(std::move(records));
        }
    });
}

// The start-up once, counting every heap byte: the peak above what was in use
// before, against the UTF-8 size of the two files. The lists loaded count too.
void BM_StartUpPeakMemory(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    double peak = 0, kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        corpus.putUtf8Copies();
        auto book = std::make_unique<StationBook>(corpus.dir.path());
        state.ResumeTiming();
        SetHeapCounting(true);
        ResetHeapPeak();
        // Read after the book is made and the peak reset, so the two figures below cover only what
        // the start-up allocates.
        const auto before = HeapBytesInUse();
        startUp(*book);
        peak = double(HeapPeakBytes() - before);
        // By now the texts held for loading are gone with startUp's temporaries, so this is what
        // stays in use, while the peak includes them.
        kept = double(HeapBytesInUse() - before);
        SetHeapCounting(false);
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
    // The summary looks up this counter and peak_x_utf8 by name, so a new name has to be changed
    // there too.
    state.counters["peak_heap_bytes"] = peak;
    state.counters["lists_heap_bytes"] = kept;
    state.counters["peak_x_utf8"] = peak / double(corpus.utf8Size());
    state.counters["utf8_bytes"] = double(corpus.utf8Size());
}

// The same for today's wiring, which reads the copy back.
void BM_StartUpReadBackPeakMemory(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        corpus.putUtf8Copies();
        auto book = std::make_unique<StationBook>(corpus.dir.path());
        state.ResumeTiming();
        SetHeapCounting(true);
        ResetHeapPeak();
        const auto before = HeapBytesInUse();
        if (ConvertWorkingCopyToUtf16(corpus.listPath) ||
            ConvertWorkingCopyToUtf16(corpus.userPath))
            state.SkipWithError("working copy not converted");
        // Loaded inside the counted stretch, so the peak takes in whichever is higher, converting
        // the copies or reading them back.
        LoadAllLists(*book);
        peak = double(HeapPeakBytes() - before);
        SetHeapCounting(false);
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
    state.counters["peak_heap_bytes"] = peak;
    state.counters["peak_x_utf8"] = peak / double(corpus.utf8Size());
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int n : Sizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

double ms(const BenchResults& r, const std::string& name) {
    const BenchFigures* f = FindFigures(r, name);
    // 0 stands for a benchmark that did not run, and the summary tests for it.
    return f ? f->ms : 0;
}

const SummaryPrinter loadSummary(10, [](const BenchResults& r) {
    std::printf("\nLoading 3 x N records (List.ini) + N favourites (User.ini), medians in ms\n");
    std::printf("%6s %9s %9s %9s %9s %9s %9s %9s | %8s %8s %9s %9s %9s %9s\n", "N", "file",
                "start-up", "read-back", "floor", "inih", "inih+map", "QSettings", "file/flr",
                "start/flr", "inih/file", "inih/start", "QSet/file", "us/rec");
    for (int n : Sizes) {
        const std::string a = std::string(1, '/').append(std::to_string(n));
        const double file = ms(r, "BM_LoadTunebookFile" + a);
        const double start = ms(r, "BM_LoadTunebookStartUp" + a);
        const double back = ms(r, "BM_LoadTunebookStartUpReadBack" + a);
        const double floor = ms(r, "BM_LoadFloor" + a);
        const double inih = ms(r, "BM_LoadInih" + a);
        const double parse = ms(r, "BM_ParseInih" + a);
        const double qs = ms(r, "BM_LoadQSettings" + a);
        // Both serve as divisors in the row, so without either of them the size is left out. A
        // missing start-up time is handled in its own column.
        if (!file || !floor) continue;
        // The last column spreads the time over all 4 x N records in microseconds: 10 ms at N =
        // 4096 is 10000 / 16384, about 0.61.
        std::printf(
            "%6d %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f | %8.2f %8.2f %9.2f %9.2f %9.2f %9.3f\n",
            n, file, start, back, floor, inih, parse, qs, file / floor, start / floor, inih / file,
            start ? inih / start : 0, qs / file, file * 1e3 / (4.0 * n));
    }
    // The goals are only printed beside the figures; a run that misses them does not fail.
    std::printf("goals: file/flr and start/flr <= 2.5; inih/file and inih/start >= 1.5\n");
    // The suffix comes from Iterations(1) in the registrations, so these names change with it, and
    // with the size given there.
    for (const char* name : {"BM_StartUpPeakMemory/32767/iterations:1",
                             "BM_StartUpReadBackPeakMemory/32767/iterations:1"}) {
        if (const BenchFigures* f = FindFigures(r, name))
            std::printf("%s: peak %.1f MB = %.2fx the UTF-8 files (goal <= 4)\n", name,
                        f->counters.at("peak_heap_bytes") / 1e6, f->counters.at("peak_x_utf8"));
    }
});

}  // namespace

// The function names are also the keys of the summary, so renaming a benchmark without its lookup
// empties a column or drops the rows.
BENCHMARK(BM_LoadFloor)->Apply(sizes);
BENCHMARK(BM_LoadTunebookFile)->Apply(sizes);
BENCHMARK(BM_LoadTunebookStartUp)->Apply(sizes);
BENCHMARK(BM_LoadTunebookStartUpReadBack)->Apply(sizes);
BENCHMARK(BM_ParseInih)->Apply(sizes);
BENCHMARK(BM_LoadInih)->Apply(sizes);
BENCHMARK(BM_LoadQSettings)->Apply(sizes);
// A single iteration is enough, since the counters keep the figures of the last pass and not an
// average.
BENCHMARK(BM_StartUpPeakMemory)->Arg(32767)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpReadBackPeakMemory)->Arg(32767)->Iterations(1)->Unit(benchmark::kMillisecond);
