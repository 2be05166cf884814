#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <memory>

#include "model/ListKindInfo.h"
#include "schedule/ScheduleTableModel.h"
#include "schedule/shortwave/ShortwaveTableModel.h"
#include "widgets/ImportReport.h"
#include "widgets/RestoreBackupDialog.h"

namespace {

QString header(const QAbstractItemModel& model, int column) {
    return model.headerData(column, Qt::Horizontal).toString();
}

// The windows beside the main lists write a unit or a time zone one way:
// a space, then the unit in brackets.
TEST(CaptionsAcrossWindows, FrequencyAndTimesAreWrittenAlike) {
    const ScheduleTableModel drm;
    const ShortwaveTableModel shortwave;
    const struct {
        const char* window;
        const QAbstractItemModel& model;
        int frequency, start, stop;
    } windows[] = {
        {"DRM schedule", drm, ScheduleTableModel::Frequency, ScheduleTableModel::Start,
         ScheduleTableModel::Stop},
        {"shortwave schedule", shortwave, ShortwaveTableModel::Frequency,
         ShortwaveTableModel::Start, ShortwaveTableModel::Stop},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        EXPECT_EQ(header(w.model, w.frequency), QStringLiteral("Frequency (kHz)"));
        EXPECT_EQ(header(w.model, w.start), QStringLiteral("Start (UTC)"));
        EXPECT_EQ(header(w.model, w.stop), QStringLiteral("Stop (UTC)"));
        // No caption of these windows sticks a unit to its word.
        for (int c = 0; c < w.model.columnCount(); ++c)
            EXPECT_FALSE(header(w.model, c).contains(QRegularExpression(QStringLiteral("\\S\\("))))
                << header(w.model, c).toStdString();
    }
    RestoreBackupDialog restore({},
                                [](const ReceiverBackupInfo&) { return ReceiverBackupContents{}; });
    QStringList restoreHeaders;
    for (int c = 0; c < restore.backupList->columnCount(); ++c)
        restoreHeaders << restore.backupList->headerItem()->text(c);
    EXPECT_TRUE(restoreHeaders.contains(QStringLiteral("Saved (UTC)")))
        << restoreHeaders.join(u'|').toStdString();
}

// The main lists keep their own captions, written together.
TEST(CaptionsAcrossWindows, TheMainListsKeepTheirCaptions) {
    const struct {
        ListKind kind;
        int column;
        const char* caption;
    } cases[] = {
        {ListKind::DRM, 1, "Frequency(kHz)"},
        {ListKind::DRM, 2, "Time(UTC)"},
        {ListKind::AM, 1, "Frequency(kHz)"},
        {ListKind::FM, 1, "Frequency(MHz)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(QString(ListColumns(c.kind)[size_t(c.column)].caption), QLatin1String(c.caption));
    }
}

// The program's own windows say "OK"; the message boxes keep their "Ok".
TEST(CaptionsAcrossWindows, OwnWindowsSayOK) {
    ImportReport report(QStringLiteral("a.csv"), 1, {});
    EXPECT_EQ(report.okCmd->text(), QStringLiteral("OK"));
}

}  // namespace
