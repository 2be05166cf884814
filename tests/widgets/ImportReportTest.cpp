#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "commands/CsvImport.h"
#include "widgets/ImportReport.h"

namespace {

TEST(ImportReport, ListsEachRefusedRowWithItsLine) {
    const CsvImport import = CheckCsvImport(
        ListKind::FM, 0,
        "Programme,Frequency(MHz),Band\r\nA,88,\r\n,88,\r\nB,200,\r\n\"C\r\n\",90,\r\nD,x,\r\n");
    ASSERT_TRUE(import.ok);
    QPointer<ImportReport> report =
        new ImportReport("FM.csv", import.addedCount(), import.refused);
    report->show();
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Import - FM.csv"));
    EXPECT_EQ(report->summaryLabel->text(), QStringLiteral("1 row added, 4 refused"));
    QAbstractItemModel* model = report->refusedView->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 4);
    ASSERT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Line"));
    const int lines[] = {3, 4, 5, 7};
    const QString messages[] = {"Programme: Input can't be empty",
                                "Frequency: Out of range: (87.0-108.0) MHz!",
                                "Programme: The text holds a line break or control character",
                                "Frequency: Please input zero to nine"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(model->index(row, 0).data().toInt(), lines[row]);
        EXPECT_EQ(model->index(row, 1).data().toString(), messages[row]);
    }
    EXPECT_TRUE(report->refusedView->isVisible());

    QTest::mouseClick(report->okCmd, Qt::LeftButton);
    EXPECT_FALSE(report->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(report.isNull()) << "the window goes once closed";
}

TEST(ImportReport, WithNothingRefusedOnlyTheCount) {
    ImportReport report("DRM.csv", 1, {});
    report.show();
    EXPECT_EQ(report.summaryLabel->text(), QStringLiteral("1 row added, 0 refused"));
    EXPECT_FALSE(report.refusedView->isVisible());
    EXPECT_EQ(ImportReport::summaryText(0, 32511), QStringLiteral("0 rows added, 32511 refused"));
}

}  // namespace
