#include "files/ListLoaders.h"

#include "files/ProfileFile.h"
#include "files/ProfileText.h"
#include "files/StoredFrequency.h"
#include "model/AmBand.h"
#include "model/NumberText.h"

namespace {

// Counts are 16-bit in the receiver's format; a larger one loads this many
// records, so no count allocates without bound.
constexpr int MaxFileRecords = 32767;

struct ListFormat {
    QString countKey;
    QString suffix;
};

const ListFormat& formatOf(ListKind kind) {
    static const ListFormat formats[ListKindCount] = {
        {QStringLiteral("drmnumber"), QStringLiteral("DRMSchedule")},
        {QStringLiteral("amnumber"), QStringLiteral("AMSchedule")},
        {QStringLiteral("fmnumber"), QStringLiteral("FMSchedule")},
        {QStringLiteral("favnumber"), QStringLiteral("FAVSchedule")},
    };
    return formats[static_cast<int>(kind)];
}

int recordCount(const ProfileText& profile, const QString& countKey) {
    const double count = RoundHalfEven(NumericValue(profile.value(u"Total", countKey)));
    if (!(count >= 1)) return 0;  // also NaN
    return count > MaxFileRecords ? MaxFileRecords : static_cast<int>(count);
}

StationRecord readRecord(const ProfileText& profile, ListKind kind, int section) {
    const QString prog = profile.value(section, u"Programme");
    switch (kind) {
        case ListKind::DRM: {
            QString freq = profile.value(section, u"Frequency");
            QString time = profile.value(section, u"StartStopTimeUTC");
            return {prog, std::move(freq), std::move(time), profile.value(section, u"Target")};
        }
        case ListKind::AM: {
            QString freq = profile.value(section, u"Frequency");
            QString band = AMBand(NumericValue(freq), BandContext::ReadFromFile);
            return {prog, std::move(freq), std::move(band)};
        }
        case ListKind::FM:
            return {prog, StoredFmToRecord(profile.value(section, u"Frequency")),
                    QStringLiteral("VHF")};
        case ListKind::Favourite: {
            QString system = profile.value(section, u"TYPE");
            QString freq = StoredFavouriteToRecord(profile.value(section, u"Frequency"), system);
            return {prog, std::move(freq), std::move(system)};
        }
    }
    return {};
}

void loadList(const ProfileText& profile, StationList& list) {
    const ListFormat& format = formatOf(list.kind());
    const int count = recordCount(profile, format.countKey);
    if (count < 1) return;
    QVector<StationRecord> records;
    records.reserve(count);
    // The section names n followed by the suffix, spelled in one reused buffer.
    char16_t name[16 + 16];
    int section = -1;
    const qsizetype suffixLength = format.suffix.size();
    for (int n = 0; n < count; ++n) {
        char16_t digits[16];
        int length = 0;
        for (int v = n; length == 0 || v > 0; v /= 10) digits[length++] = char16_t(u'0' + v % 10);
        for (int i = 0; i < length; ++i) name[i] = digits[length - 1 - i];
        std::copy_n(reinterpret_cast<const char16_t*>(format.suffix.constData()), suffixLength,
                    name + length);
        // Files written by this program hold the sections in order.
        const int found =
            profile.findSection(QStringView(name, length + suffixLength), section + 1);
        if (found >= 0) section = found;
        records.append(readRecord(profile, list.kind(), found));
    }
    list.appendRecords(std::move(records));
}

void loadContext(const ProfileText& profile, ListFileContext& context) {
    const auto replace = [&](QStringView section, QStringView key, QString& target) {
        QString value = profile.value(section, key);
        if (!value.isEmpty()) target = std::move(value);
    };
    replace(u"Version", u"major", context.VersionMajor);
    replace(u"LAST", u"TYPE", context.LastType);
    replace(u"LAST", u"Station", context.LastStation);
    replace(u"LAST", u"name", context.LastName);
}

void loadFrom(StationBook& book, const ProfileText& profile, ListKind kind) {
    if (kind == ListKind::Favourite) loadContext(profile, book.context());
    loadList(profile, book.list(kind));
}

ProfileText readProfile(const QString& path) { return ProfileText(ReadProfileFileText(path)); }

}  // namespace

// A missing or unreadable file reads as the empty text: no count, the list is
// left unchanged.
void LoadDRMList(StationBook& book, bool) {
    loadFrom(book, readProfile(book.context().ListFilePath), ListKind::DRM);
}

void LoadAMList(StationBook& book, bool) {
    loadFrom(book, readProfile(book.context().ListFilePath), ListKind::AM);
}

void LoadFMList(StationBook& book, bool) {
    loadFrom(book, readProfile(book.context().ListFilePath), ListKind::FM);
}

void LoadFavouriteList(StationBook& book, bool) {
    loadFrom(book, readProfile(book.context().UserFilePath), ListKind::Favourite);
}

void LoadAllLists(StationBook& book, bool) {
    {
        const ProfileText lists = readProfile(book.context().ListFilePath);
        for (ListKind kind : {ListKind::DRM, ListKind::AM, ListKind::FM})
            loadFrom(book, lists, kind);
    }
    loadFrom(book, readProfile(book.context().UserFilePath), ListKind::Favourite);
}
