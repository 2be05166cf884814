#include <gtest/gtest.h>

#include <QSet>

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
