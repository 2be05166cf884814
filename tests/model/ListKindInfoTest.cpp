#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "model/ListColumns.h"
#include "model/ListKindInfo.h"
#include "model/StationColumn.h"
#include "model/UnitConversions.h"

namespace {

const ListKind Sources[] = {ListKind::DRM, ListKind::AM, ListKind::FM};

// A favourite made from a list must read back from the file with the same
// unit, or the favourites would change their text on the next load.
TEST(ListKindInfoTest, AFavouritesUnitIsTheOneItsSystemReadsBackWith) {
    for (ListKind source : Sources) {
        SCOPED_TRACE(static_cast<int>(source));
        const QString suffix = FavouriteUnitSuffix(source);
        EXPECT_EQ(suffix.size(), UnitSuffixLength);
        EXPECT_TRUE(
            FavouriteFileToRecord(u"100000", QString(KindInfo(source).system)).endsWith(suffix));
        // The list's own Frequency column names the same unit.
        EXPECT_TRUE(ListColumns(source)[Col::FREQ].caption.contains(KindInfo(source).unit));
    }
}

TEST(ListKindInfoTest, EachListHasItsOwnNamesAndFile) {
    QSet<QString> names, shortNames, files;
    for (ListKind kind : AllListKinds) {
        const ListKindInfo& info = KindInfo(kind);
        EXPECT_FALSE(info.name.isEmpty());
        EXPECT_TRUE(info.csvFileName.endsWith(QLatin1StringView(".csv")));
        names.insert(info.name);
        shortNames.insert(info.shortName);
        files.insert(info.csvFileName);
    }
    EXPECT_EQ(names.size(), ListKindCount);
    EXPECT_EQ(shortNames.size(), ListKindCount);
    EXPECT_EQ(files.size(), ListKindCount);
}

}  // namespace

// The column positions the rest of the program names (Col) are where the
// table puts each column.
TEST(ListKindInfoTest, ColumnsStandWhereTheirPositionsSay) {
    const struct {
        ListKind kind;
        ColumnId id;
        int position;  // -1: the list has no such column
    } cases[] = {
        {ListKind::DRM, ColumnId::Programme, Col::PROG},
        {ListKind::DRM, ColumnId::Frequency, Col::FREQ},
        {ListKind::DRM, ColumnId::Time, Col::TIME},
        {ListKind::DRM, ColumnId::Target, Col::TARG},
        {ListKind::DRM, ColumnId::Band, -1},
        {ListKind::AM, ColumnId::Band, Col::BAND},
        {ListKind::AM, ColumnId::Time, -1},
        {ListKind::FM, ColumnId::Band, Col::BAND},
        {ListKind::FM, ColumnId::System, -1},
        {ListKind::Favourite, ColumnId::System, Col::SYST},
        {ListKind::Favourite, ColumnId::Frequency, Col::FREQ},
        {ListKind::Favourite, ColumnId::Band, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.kind) << " " << static_cast<int>(c.id));
        EXPECT_EQ(ColumnOf(c.kind, c.id).value_or(-1), c.position);
    }
}

// Every column a list stores has its own key in the record section and is
// written once; a column without a key is one the loaders work out (the band).
// Keys, JSON names and captions are each a list's own.
TEST(ListKindInfoTest, EachStoredColumnIsWrittenOnceUnderItsOwnKey) {
    for (ListKind kind : AllListKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const ListKindInfo& info = KindInfo(kind);
        QSet<QString> keys, fileKeys, jsonNames, captions;
        QVector<int> stored;
        for (int c = 0; c < ListColumnCount(kind); ++c) {
            const ColumnSpec& column = ListColumns(kind)[size_t(c)];
            keys.insert(column.key);
            jsonNames.insert(column.jsonName);
            captions.insert(column.caption);
            if (column.fileKey.isEmpty()) {
                EXPECT_EQ(column.id, ColumnId::Band);
                EXPECT_NE(info.band, BandRule::None);
                continue;
            }
            fileKeys.insert(column.fileKey.toString());
            stored.append(c);
        }
        EXPECT_EQ(keys.size(), ListColumnCount(kind));
        EXPECT_EQ(jsonNames.size(), ListColumnCount(kind));
        EXPECT_EQ(captions.size(), ListColumnCount(kind));
        EXPECT_EQ(fileKeys.size(), stored.size());
        QVector<int> written(info.file.keyOrder.begin(), info.file.keyOrder.end());
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, stored);
    }
}
