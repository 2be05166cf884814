/*
 * Feeds small CSV texts through CheckCsvImport and shows the outcome in an ImportReport, the
 * window that says how many rows were added and why the others were refused. The refused rows go
 * from the check into the window's constructor, and the tests read them back from the summary
 * label, the table model and the clipboard. Notes are set after construction, through setNotes.
 * The tests share no fixture, but the clipboard outlives each of them, so it is overwritten with a
 * marker before every copy that is checked.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "rules/CsvImport.h"
#include "widgets/ImportReport.h"

namespace {

TEST(ImportReport, ListsEachRefusedRowWithItsLine) {
    const CsvImport import = CheckCsvImport(
        ListKind::FM, 0,
        "Programme,Frequency(MHz),Band\r\nA,88,\r\n,88,\r\nB,200,\r\n\"C\r\n\",90,\r\nD,x,\r\n");
    ASSERT_TRUE(import.ok);
    // Made with new and held by a QPointer because the window deletes itself once closed. The
    // pointer turns null at that moment, which the last check relies on.
    QPointer<ImportReport> report = new ImportReport("FM.csv", import.addedCount(), import.refused);
    report->show();
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Import - FM.csv"));
    EXPECT_EQ(report->summaryLabel->text(), QStringLiteral("1 row added, 4 refused"));
    QAbstractItemModel* model = report->refusedView->model();
    // In Fatal mode the tester aborts the run as soon as the model breaks one of Qt's rules for
    // item models.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 4);
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Line"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Row"));
    const int lines[] = {3, 4, 5, 7};
    const QString messages[] = {"Programme: Input can't be empty",
                                "Frequency: Out of range: (87.0-108.0) MHz!",
                                "Programme: The text holds a line break or control character",
                                "Frequency: Please input zero to nine"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(model->index(row, 0).data().toInt(), lines[row]);
        EXPECT_EQ(model->index(row, 2).data().toString(), messages[row]);
        EXPECT_EQ(model->index(row, 1).data().toString(), import.refused[row].text());
        EXPECT_EQ(model->index(row, 2).data(Qt::ToolTipRole).toString(), messages[row]);
    }
    EXPECT_TRUE(report->refusedView->isVisible());

    QTest::mouseClick(report->okCmd, Qt::LeftButton);
    EXPECT_FALSE(report->isVisible());
    // The test never returns to an event loop, so a pending deferred delete would stay queued;
    // sending those events by hand carries it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(report.isNull()) << "the window goes once closed";
}

// The listener copies the whole report, not one cell: by the button and by
// Ctrl+C wherever the focus is in the window.
TEST(ImportReport, CopyPutsTheWholeReportOnTheClipboard) {
    const QVector<RefusedCsvRow> refused{
        RefusedRowOf(3, QStringLiteral("Frequency: Out of range: (87.0-108.0) MHz!"), "B,200,"),
        RefusedRowOf(7, QStringLiteral("Frequency: Please input zero to nine"), "D,x,")};
    // Title, counts and column headings come first, then one line per refused row with tabs
    // between its cells. Each line ends in a newline, the last one included.
    const QString expected = QStringLiteral(
        "Import - FM.csv\n1 row added, 2 refused\nLine\tRow\tWhy it was not added\n"
        "3\tB,200,\tFrequency: Out of range: (87.0-108.0) MHz!\n"
        "7\tD,x,\tFrequency: Please input zero to nine\n");
    EXPECT_EQ(ImportReport::reportText("FM.csv", 1, refused), expected);

    ImportReport report("FM.csv", 1, refused);
    report.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    QTest::mouseClick(report.copyCmd, Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), expected);

    // The button has just put the expected text here, so without the marker a Ctrl+C that did
    // nothing would pass as well.
    clipboard->setText(QStringLiteral("before"));
    report.activateWindow();
    report.refusedView->setFocus();
    // A Qt item view answers Ctrl+C itself by copying its current cell. With this cell current,
    // that would leave only the second row's reason on the clipboard.
    report.refusedView->setCurrentIndex(report.refusedView->model()->index(1, 2));
    QTest::keyClick(report.refusedView, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), expected) << "Ctrl+C copies the report, not the current cell";
    EXPECT_TRUE(report.isVisible());
}

// The rows a full list refuses are shown and copied as the others are: after
// them, in file order, each with its own line and text.
TEST(ImportReport, RowsRefusedByTheFullListAreShownAndCopiedOneByOne) {
    const CsvImport import = CheckCsvImport(
        ListKind::FM, 255,
        "Programme,Frequency(MHz),Band\r\nB,200,\r\nA,88,\r\n\"C\r\nc\",90,\r\n\r\nD,x,");
    ASSERT_TRUE(import.ok);
    ImportReport report("FM.csv", import.addedCount(), import.refused);
    report.show();
    EXPECT_EQ(report.summaryLabel->text(), QStringLiteral("1 row added, 3 refused"));
    QAbstractItemModel* model = report.refusedView->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QString full = QStringLiteral("Max number of each list is 256!");
    const struct {
        int line;
        QString text;
        QString reason;
    } rows[] = {{2, "B,200,", "Frequency: Out of range: (87.0-108.0) MHz!"},
                {4, "\"C  c\",90,", full},
                {7, "D,x,", full}};
    ASSERT_EQ(model->rowCount(), 3);
    QString copied = QStringLiteral(
        "Import - FM.csv\n1 row added, 3 refused\nLine\tRow\tWhy it was not added\n");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model->index(row, 0).data().toInt(), rows[row].line) << "row " << row;
        EXPECT_EQ(model->index(row, 1).data().toString(), rows[row].text) << "row " << row;
        EXPECT_EQ(model->index(row, 1).data(Qt::ToolTipRole).toString(), rows[row].text);
        EXPECT_EQ(model->index(row, 2).data().toString(), rows[row].reason) << "row " << row;
        // Built from the same expected cells as the table checks, so what is copied must agree
        // with what is shown.
        copied += QString::number(rows[row].line) + u'\t' + rows[row].text + u'\t' +
                  rows[row].reason + u'\n';
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    report.copyReport();
    EXPECT_EQ(clipboard->text(), copied);
}

TEST(ImportReport, WithNothingRefusedOnlyTheCount) {
    ImportReport report("DRM.csv", 1, {});
    report.show();
    EXPECT_EQ(report.summaryLabel->text(), QStringLiteral("1 row added, 0 refused"));
    // The table is hidden when it would be empty; in the first test, with four refused rows, it is
    // visible.
    EXPECT_FALSE(report.refusedView->isVisible());
    EXPECT_EQ(ImportReport::summaryText(0, 32511), QStringLiteral("0 rows added, 32511 refused"));
}

// Blank rows skipped and the file's encoding stand under the counts, and in
// what Copy puts on the clipboard.
TEST(ImportReport, NotesStandUnderTheCounts) {
    // The byte FC alone is not valid UTF-8 but is a letter in Windows-1252, which forces the
    // fallback. The row of bare semicolons counts as blank, so it is skipped and not refused.
    const CsvImport import = CheckCsvImport(
        ListKind::AM, 0, QByteArray("Programme;Frequency(kHz);Band\r\nM\xFCnchen;603;\r\n;;\r\n"));
    ASSERT_TRUE(import.ok);
    ImportReport report("AM.csv", import.addedCount(), import.refused);
    report.setNotes(CsvImportNotes(import));
    report.show();
    EXPECT_EQ(report.summaryLabel->text(),
              QStringLiteral("1 row added, 0 refused\n1 blank row skipped\n"
                             "The file is not UTF-8 text: it was read as Windows-1252"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(report.copyCmd, Qt::LeftButton);
    // With no refused rows the copy stops after the notes: the column headings are left out too.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Import - AM.csv\n1 row added, 0 refused\n1 blank row skipped\n"
                             "The file is not UTF-8 text: it was read as Windows-1252\n"));
}

}  // namespace

// The Row cell knows where its refused field begins, so that a long row is
// cut around it.
TEST(ImportReport, RowCellsKnowWhereTheirRefusedFieldBegins) {
    // The offset counts characters of the row as written, quotes and commas included. "B, 1" in
    // its quotes takes 6 characters and the comma 1, so 200 begins at 7. The empty DRM target
    // begins at 19, which is the very end of its text: 7 for "P,3995,", 11 for the time and 1 for
    // the comma.
    const struct {
        const char* why;
        ListKind kind;
        QByteArray csv;
        qsizetype fault;  // in the Row cell's text; -1: no field named
    } cases[] = {
        {"programme empty", ListKind::FM, "Programme,Frequency(MHz),Band\r\n,88,\r\n", 0},
        {"frequency", ListKind::FM, "Programme,Frequency(MHz),Band\r\nBayern,200,\r\n", 7},
        {"a field past the header's", ListKind::FM,
         "Programme,Frequency(MHz),Band\r\nB,88,,more\r\n", 6},
        {"quoted comma before it", ListKind::FM,
         "Programme,Frequency(MHz),Band\r\n\"B, 1\",200,\r\n", 7},
        {"DRM time", ListKind::DRM,
         "Programme,Frequency(kHz),Time(UTC),Target\r\nP,3995,25:00-26:00,Europe\r\n", 7},
        {"DRM target", ListKind::DRM,
         "Programme,Frequency(kHz),Time(UTC),Target\r\nP,3995,06:00-07:00,\r\n", 19},
        {"unclosed quote", ListKind::FM, "Programme,Frequency(MHz),Band\r\n\"B,88,\r\n", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CsvImport import = CheckCsvImport(c.kind, 0, c.csv);
        ASSERT_TRUE(import.ok);
        ASSERT_EQ(import.refused.size(), 1);
        ImportReport report("x.csv", 0, import.refused);
        const QModelIndex row = report.refusedView->model()->index(0, 1);
        EXPECT_EQ(row.data(ImportReport::FaultRole).value<qsizetype>(), c.fault)
            << row.data().toString().toStdString();
        // Only the Row column carries an offset; the reason beside it answers -1 even when a field
        // is at fault.
        EXPECT_EQ(report.refusedView->model()
                      ->index(0, 2)
                      .data(ImportReport::FaultRole)
                      .value<qsizetype>(),
                  -1);
    }
}
