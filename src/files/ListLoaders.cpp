#include "files/ListLoaders.h"

#include <algorithm>
#include <vector>

#include "files/ListFileFormat.h"
#include "files/ParallelParts.h"
#include "files/ProfileFile.h"
#include "files/ProfileText.h"
#include "model/AmBand.h"
#include "model/DistinctTexts.h"
#include "model/ListKindInfo.h"
#include "model/NumberText.h"
#include "model/UnitConversions.h"

namespace {

namespace Names = ListFileNames;

// A larger count loads MaxFileRecords records, so no count allocates without bound.
int recordCount(const ProfileText& profile, QStringView countKey) {
    const double count = RoundHalfEven(NumericValue(profile.value(Names::Total, countKey)));
    if (!(count >= 1)) return 0;  // also NaN
    return count > MaxFileRecords ? MaxFileRecords : static_cast<int>(count);
}

// The cells made during one load, by the text they were made from: names,
// targets and systems repeat in real lists, and equal cells then share one
// QString instead of each allocating its own. Columns of mostly distinct texts
// (times, DRM and AM frequencies) are not cached: a lookup in a large table
// costs more than the allocation it saves.
class CellCache {
public:
    template <typename Make>
    QString get(QStringView key, Make make) {
        const auto [number, added] = m_keys.add(key);
        if (added) m_cells.push_back(make(key));
        return m_cells[static_cast<size_t>(number)];
    }
    QString text(QStringView key) {
        return get(key, [](QStringView v) { return v.toString(); });
    }

private:
    DistinctTexts m_keys;
    std::vector<QString> m_cells;  // by the key's number
};

// The cells of one load: texts as read, and converted frequencies apart, by
// what their conversion depends on (a favourite's, whether its system is FM).
struct ListCells {
    CellCache texts;
    CellCache converted;  // FM frequencies; favourites of FM
    CellCache kilohertz;  // favourites of the other systems
};

// What one list reads of a record section, worked out from its columns once a load.
struct RecordLayout {
    explicit RecordLayout(ListKind list) : kind(list), info(KindInfo(list)) {
        for (size_t c = 0; c < info.columns.size(); ++c) {
            const ColumnSpec& column = info.columns[c];
            if (column.id == ColumnId::Band) band = int(c);
            if (column.id == ColumnId::System) system = int(c);
            if (column.id == ColumnId::Frequency) frequency = int(c);
            if (column.fileKey.isEmpty()) continue;
            keys[keyCount] = column.fileKey;
            columnOfKey[keyCount++] = int(c);
        }
    }

    ListKind kind;
    const ListKindInfo& info;
    QStringView keys[MaxColumnCount];
    int columnOfKey[MaxColumnCount] = {};
    int keyCount = 0;
    int frequency = -1, band = -1, system = -1;
};

StationRecord readRecord(const ProfileText& profile, const RecordLayout& layout, int section,
                         ListCells& cells) {
    QStringView read[MaxColumnCount];
    profile.values(section, layout.keys, read, layout.keyCount);
    QStringView v[MaxColumnCount];
    for (int k = 0; k < layout.keyCount; ++k) v[layout.columnOfKey[k]] = read[k];
    StationRecord record;
    for (int c = 0; c < layout.keyCount; ++c) {
        const int column = layout.columnOfKey[c];
        const ColumnSpec& spec = layout.info.columns[size_t(column)];
        if (column == layout.frequency && layout.info.file.frequency != FileFrequency::AsShown)
            continue;  // converted below
        record.cells[size_t(column)] =
            spec.repeats ? cells.texts.text(v[column]) : v[column].toString();
    }
    const QStringView frequency = layout.frequency >= 0 ? v[layout.frequency] : QStringView();
    switch (layout.info.file.frequency) {
        case FileFrequency::AsShown:
            break;
        case FileFrequency::Kilohertz:
            record.cells[size_t(layout.frequency)] =
                cells.converted.get(frequency, [](QStringView f) { return FmFileToRecord(f); });
            break;
        case FileFrequency::BySystem: {
            const QStringView system = v[layout.system];
            const auto convert = [system](QStringView f) {
                return FavouriteFileToRecord(f, system);
            };
            CellCache& frequencies = IsFmSystem(system) ? cells.converted : cells.kilohertz;
            record.cells[size_t(layout.frequency)] = frequencies.get(frequency, convert);
            break;
        }
    }
    if (layout.band >= 0)
        record.cells[size_t(layout.band)] =
            BandFor(layout.kind, NumericValue(frequency), BandContext::ReadFromFile);
    return record;
}

// Records first to last - 1 of one list into records[first..last); reads the
// profile only, so several parts can be read at once.
void readRecords(const ProfileText& profile, ListKind kind, int first, int last,
                 StationRecord* records) {
    const ListFileLayout& format = KindInfo(kind).file;
    const RecordLayout layout(kind);
    ListCells cells;
    // The section names n followed by the suffix, spelled in one reused buffer.
    char16_t name[16 + 16];
    const qsizetype suffixLength = format.suffix.size();
    std::copy_n(format.suffix.utf16(), suffixLength, name + 16);
    int section = -1;
    for (int n = first; n < last; ++n) {
        qsizetype begin = 16;
        for (int v = n; begin == 16 || v > 0; v /= 10) name[--begin] = char16_t(u'0' + v % 10);
        // Files written by this program hold the sections in order.
        const int found =
            profile.findSection(QStringView(name + begin, 16 - begin + suffixLength), section + 1);
        if (found >= 0) section = found;
        records[n] = readRecord(profile, layout, found, cells);
    }
}

// The records of one list.
QVector<StationRecord> readList(const ProfileText& profile, ListKind kind) {
    const int count = recordCount(profile, KindInfo(kind).file.countKey);
    if (count < 1) return {};
    QVector<StationRecord> records(count);
    readRecords(profile, kind, 0, count, records.data());
    return records;
}

void loadList(const ProfileText& profile, StationList& list) {
    list.appendRecords(readList(profile, list.kind()));
}

void loadContext(const ProfileText& profile, ListFileContext& context) {
    const auto replace = [&](QStringView section, QStringView key, QString& target) {
        QString value = profile.value(section, key);
        if (!value.isEmpty()) target = std::move(value);
    };
    replace(Names::Version, Names::Major, context.versionMajor);
    replace(Names::Last, Names::Type, context.lastType);
    replace(Names::Last, Names::Station, context.lastStation);
    replace(Names::Last, Names::Name, context.lastName);
}

void loadFrom(StationBook& book, const ProfileText& profile, ListKind kind) {
    // The context is kept in User.ini beside the lists there.
    if (KindInfo(kind).file.file == ListFile::User) loadContext(profile, book.context());
    loadList(profile, book.list(kind));
}

ProfileText readProfile(const QString& path) { return ProfileText(ReadProfileFileText(path)); }

// The text where it lies, without a copy; it outlives the profile.
ProfileText viewProfile(QStringView text) {
    return ProfileText(QString::fromRawData(text.data(), text.size()));
}

// Below this many records a part, the lists are read on one thread: a thread
// costs more than it saves.
constexpr int RecordsApart = 2000;

void loadLists(StationBook& book, const ProfileText& lists) {
    constexpr auto Kinds = ListsIn<ListFile::List>();
    constexpr size_t N = Kinds.size();
    int counts[N] = {};
    int records = 0;
    for (size_t k = 0; k < N; ++k) {
        counts[k] = recordCount(lists, KindInfo(Kinds[k]).file.countKey);
        records += std::max(0, counts[k]);
    }
    const int parts = ParallelPartCount(records, RecordsApart);
    if (parts == 1) {
        for (ListKind kind : Kinds) loadFrom(book, lists, kind);
        return;
    }
    // Every list cut into runs of about the same number of records, all read at
    // once; the models are filled in their order on this thread only, as the
    // views expect.
    struct Run {
        size_t list;
        int first, last;
    };
    std::vector<Run> runs;
    const int perRun = (records + parts - 1) / parts;
    for (size_t k = 0; k < N; ++k)
        for (int first = 0; first < counts[k]; first += perRun)
            runs.push_back({k, first, std::min(counts[k], first + perRun)});
    // Megabytes of records: the memory's first touch costs as much as filling
    // it, so the lists are made ready side by side too.
    QVector<StationRecord> read[N];
    RunParts(int(N), [&](int k) { read[k].resize(std::max(0, counts[k])); });
    StationRecord* into[N];
    for (size_t k = 0; k < N; ++k) into[k] = read[k].data();
    RunParts(int(runs.size()), [&](int i) {
        const Run& run = runs[size_t(i)];
        readRecords(lists, Kinds[run.list], run.first, run.last, into[run.list]);
    });
    for (size_t k = 0; k < N; ++k) book.list(Kinds[k]).appendRecords(std::move(read[k]));
}

}  // namespace

// A missing or unreadable file reads as the empty text: no count, the list is
// left unchanged.
void LoadDRMList(StationBook& book) {
    loadFrom(book, readProfile(book.context().listFilePath), ListKind::DRM);
}

void LoadAMList(StationBook& book) {
    loadFrom(book, readProfile(book.context().listFilePath), ListKind::AM);
}

void LoadFMList(StationBook& book) {
    loadFrom(book, readProfile(book.context().listFilePath), ListKind::FM);
}

void LoadFavouriteList(StationBook& book) {
    loadFrom(book, readProfile(book.context().userFilePath), ListKind::Favourite);
}

void LoadAllLists(StationBook& book) {
    loadLists(book, readProfile(book.context().listFilePath));
    loadFrom(book, readProfile(book.context().userFilePath), ListKind::Favourite);
}

void LoadListsFromText(StationBook& book, QStringView listText) {
    loadLists(book, viewProfile(listText));
}

void LoadFavouritesFromText(StationBook& book, QStringView userText) {
    loadFrom(book, viewProfile(userText), ListKind::Favourite);
}
