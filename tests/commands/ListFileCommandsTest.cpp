/*
 * Checks import and export of the lists as CSV files through the commands, on real files in a
 * temporary folder. Each case starts from a new Rig, prepares files, links or special nodes at the
 * chosen path, and then compares the files, the book, the undo stack and the boxes shown. Imports
 * and exports turn down what is no regular file but follow links to one. Exports also ask before
 * they replace files in a folder, or when a find hides some rows. Answers to such questions must
 * be queued before the command runs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "files/ListCsv.h"
#include "model/StationBook.h"
#include "support/FakeListWindow.h"
#include "support/HostilePaths.h"
#include "support/MessageRecorder.h"
#include "support/RuleTestPrinting.h"
#include "support/TestCommands.h"
#include "support/TestFiles.h"

namespace {

// Both rows leave the band empty, so the import has to accept rows without one.
const QByteArray FmCsv = "Programme,Frequency(MHz),Band\r\nOne,88.5,\r\nTwo,99,\r\n";

// The folder comes first because the book is built on its path, and members are destroyed in
// reverse order, so the folder outlasts the book. The single FM row is the base for the counts: 1
// after a refused import, 3 after one that adds two rows.
struct Rig {
    QTemporaryDir folder;
    StationBook book{folder.path()};
    FakeListWindow window{book};
    TestCommands commands{book, window};
    MessageRecorder boxes;
    Rig() { book.list(ListKind::FM).append({"Kept", "100", "VHF"}); }
    QString path(const QString& name) const { return folder.filePath(name); }
};

// The undo step names what the import added, in the count's own number.
TEST(ListFileCommands, ImportsStepCountsItsRows) {
    const struct {
        QByteArray rows;
        const char* step;
    } cases[] = {
        {"One,88,\r\n", "Import 1 row from in.csv into FM List"},
        {"One,88,\r\nTwo,90,\r\n", "Import 2 rows from in.csv into FM List"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Rig r;
        WriteBytes(r.path("in.csv"), "Programme,Frequency(MHz),Band\r\n" + c.rows);
        ASSERT_TRUE(r.commands.importCsv(ListKind::FM, r.path("in.csv")).ok);
        // The step gives the file's bare name although the import was called with its full path.
        EXPECT_EQ(r.commands.undoStack().undoText(), QString::fromLatin1(c.step));
    }
}

TEST(ListFileCommands, ImportRefusesWhatIsNoSmallRegularFileUnread) {
    for (const HostilePath& c : HostileChosenPaths(64LL << 20)) {
        SCOPED_TRACE(c.name);
        Rig r;
        const QString path = r.path("chosen.csv");
        // Each case makes its own kind of node at the path. If that fails the test stops here,
        // since a missing file would be refused for another reason.
        ASSERT_TRUE(c.make(r.folder.path(), path));
        const CsvImport import = r.commands.importCsv(ListKind::FM, path);
        EXPECT_FALSE(import.ok);
        ASSERT_EQ(r.boxes.count(), 1);
        // The reason follows the exclamation mark without a space, and the whole text is compared,
        // so the wording and the path must both match.
        EXPECT_EQ(r.boxes.lastText(), "Can't read file: " + path + "!" + c.reason);
        EXPECT_EQ(r.book.list(ListKind::FM).count(), 1) << "nothing added";
        EXPECT_EQ(r.commands.undoStack().count(), 0);
    }
    // Reading would not reveal these two: /dev/zero never ends and /dev/null looks like an empty
    // file. The message has to come from the kind of file.
    for (const char* device : {"/dev/zero", "/dev/null"}) {
        Rig r;
        r.commands.importCsv(ListKind::FM, device);
        EXPECT_EQ(r.boxes.lastText(),
                  QStringLiteral("Can't read file: %1!The file is a device").arg(device));
        EXPECT_EQ(r.book.list(ListKind::FM).count(), 1);
    }
}

TEST(ListFileCommands, ImportFollowsALinkTheListenerChoseToAFile) {
    Rig r;
    WriteBytes(r.path("real.csv"), FmCsv);
    ASSERT_TRUE(MakeLink(r.path("real.csv"), r.path("link.csv")));
    const CsvImport import = r.commands.importCsv(ListKind::FM, r.path("link.csv"));
    ASSERT_TRUE(import.ok) << import.reason.toStdString();
    // Two rows join the one the Rig put there, which makes the three counted below.
    EXPECT_EQ(import.addedCount(), 2);
    EXPECT_EQ(r.book.list(ListKind::FM).count(), 3);
    EXPECT_EQ(r.boxes.count(), 0);
}

TEST(ListFileCommands, ExportRefusesTargetsThatAreNoRegularFile) {
    const QVector<HostilePath> cases = {
        {"FIFO", [](const QString&, const QString& p) { return MakeFifo(p); },
         "The file is a FIFO"},
        {"folder", [](const QString&, const QString& p) { return MakeFolder(p); },
         "The file is a folder"},
        {"socket", [](const QString&, const QString& p) { return MakeSocket(p); },
         "The file is a socket"},
        {"link to a FIFO",
         [](const QString& d, const QString& p) {
             // The make functions return false as soon as one step fails. The reason expected is
             // that of the FIFO at the end, not of the link that was chosen.
             return MakeFifo(d + "/pipe") && MakeLink(d + "/pipe", p);
         },
         "The file is a FIFO"},
        {"character device", [](const QString&, const QString& p) { return MakeNullDevice(p); },
         "The file is a device"},
        {"chain of links to a character device",
         [](const QString& d, const QString& p) {
             // The path leads over hop to the device, so a check that followed only the first link
             // would see just another link.
             return MakeNullDevice(d + "/null") && MakeLink(d + "/null", d + "/hop") &&
                    MakeLink(d + "/hop", p);
         },
         "The file is a device"},
    };
    for (const HostilePath& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        const QString path = r.path("out.csv");
        ASSERT_TRUE(c.make(r.folder.path(), path));
        // QDir::System is needed for FIFOs, sockets and device files to be listed at all; without
        // it the comparison below would miss them.
        const QStringList before = QDir(r.folder.path()).entryList(QDir::AllEntries | QDir::System);
        EXPECT_FALSE(r.commands.exportList(ListKind::FM, path));
        ASSERT_EQ(r.boxes.count(), 1);
        EXPECT_EQ(r.boxes.lastText(), "Can't write file: " + path + "!" + c.reason);
        EXPECT_EQ(QDir(r.folder.path()).entryList(QDir::AllEntries | QDir::System), before)
            << "nothing written, no temporary left";
        // Asked after every case, so a replaced system device is noticed at the case that did it.
        EXPECT_TRUE(IsCharacterDevice("/dev/null"));
    }
    // /dev/null by its own name only where a wrong replace could not succeed:
    // as root the node of its own above stands in for it.
    if (::geteuid() != 0) {
        Rig r;
        EXPECT_FALSE(r.commands.exportList(ListKind::FM, "/dev/null"));
        EXPECT_EQ(r.boxes.lastText(), "Can't write file: /dev/null!The file is a device");
    }
    EXPECT_TRUE(IsCharacterDevice("/dev/null"));
}

// link.csv leads to hop and hop to real.csv. The new content must arrive in real.csv while both
// links stay links; putting the new file in place of the chosen path would cut the chain and leave
// the old content behind.
TEST(ListFileCommands, ExportThroughALinkReplacesTheFileItEndsAt) {
    Rig r;
    WriteBytes(r.path("real.csv"), "old");
    ASSERT_TRUE(MakeLink(r.path("real.csv"), r.path("hop")));
    ASSERT_TRUE(MakeLink(r.path("hop"), r.path("link.csv")));
    EXPECT_TRUE(r.commands.exportList(ListKind::FM, r.path("link.csv")));
    EXPECT_EQ(r.boxes.count(), 0);
    EXPECT_EQ(ReadBytes(r.path("real.csv")), ComposeListCsv(r.book.list(ListKind::FM)));
    EXPECT_TRUE(QFileInfo(r.path("link.csv")).isSymLink());
    EXPECT_TRUE(QFileInfo(r.path("hop")).isSymLink());
}

TEST(ListFileCommands, ExportAllWritesEveryFileItCanAndNamesEachThatFailed) {
    Rig r;
    // The two obstacles sit at names the export itself uses. The folder has to be made first, as
    // nothing else creates "out" for the FIFO.
    ASSERT_TRUE(MakeFolder(r.path("out/AM.csv")));
    ASSERT_TRUE(MakeFifo(r.path("out/Favourite.csv")));
    EXPECT_FALSE(r.commands.exportAllLists(r.path("out")));
    // One box holds both failures, a line for each in list order. It is also the only box: a
    // folder or a FIFO under a list's name does not bring up the question about replacing files.
    ASSERT_EQ(r.boxes.count(), 1);
    EXPECT_EQ(r.boxes.lastText(),
              "Can't write file: " + r.path("out/AM.csv") + "!The file is a folder\n" +
                  "Can't write file: " + r.path("out/Favourite.csv") + "!The file is a FIFO");
    // The failure at AM does not stop FM, which comes after it. The Rig puts no rows into DRM, so
    // its file shows that an empty list is written too.
    for (ListKind kind : {ListKind::DRM, ListKind::FM}) {
        EXPECT_EQ(ReadBytes(r.path("out/" + ListCsvFileName(kind))),
                  ComposeListCsv(r.book.list(kind)));
    }
    EXPECT_TRUE(QFileInfo(r.path("out/AM.csv")).isDir());
}

TEST(ListFileCommands, ExportAllAsksBeforeReplacingFilesNamingThem) {
    const struct {
        const char* name;
        QStringList present;                  // files in the folder before
        std::optional<MessageAnswer> answer;  // none: no question expected
        bool written;
    } cases[] = {
        {"an empty folder", {}, std::nullopt, true},
        {"two files there, Ok", {"DRM.csv", "FM.csv"}, MessageAnswer::Ok, true},
        {"one file there, Cancel", {"Favourite.csv"}, MessageAnswer::Cancel, false},
        {"a file of another name", {"notes.csv"}, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        ASSERT_TRUE(QDir().mkpath(r.path("out")));
        for (const QString& name : c.present) WriteBytes(r.path("out/" + name), "old\n");
        // The question is answered inside the export call, so the answer has to be waiting before
        // it.
        if (c.answer) r.boxes.answerNext(*c.answer);
        EXPECT_EQ(r.commands.exportAllLists(r.path("out")), c.written);
        // Only names the export would write count as present: notes.csv brings no question, and
        // DRM.csv and FM.csv share a single one.
        ASSERT_EQ(r.boxes.count(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(r.boxes.lastText(), r.path("out") + " already holds:\n\n" +
                                              c.present.join('\n') + "\n\nReplace them?");
            EXPECT_EQ(r.boxes.shown().last().buttons, MessageButtons::OkCancel);
            EXPECT_EQ(r.boxes.shown().last().yesCaption, QString("Replace"));
        }
        for (ListKind kind : AllListKinds) {
            const QString file = r.path("out/" + ListCsvFileName(kind));
            // After Cancel no file may differ: the one that was there keeps its old bytes and the
            // other three are not created, so the question comes before the first write.
            if (c.written)
                EXPECT_EQ(ReadBytes(file), ComposeListCsv(r.book.list(kind)));
            else if (c.present.contains(ListCsvFileName(kind)))
                EXPECT_EQ(ReadBytes(file), QByteArray("old\n"));
            else
                EXPECT_FALSE(QFileInfo::exists(file));
        }
    }
}

}  // namespace

TEST(ListFileCommands, ExportWithRowsHiddenAsksWhichRows) {
    const QVector<StationRecord> rows = {
        {"One", "88.5", "VHF"}, {"Two", "99", "VHF"}, {"Three", "101.1", "VHF"}};
    const struct {
        const char* name;
        bool finding;
        std::optional<MessageAnswer> answer;  // none: no box expected
        // No value means that nothing is to be exported, which differs from choosing all rows. An
        // answer the box has no button for, such as Ok, is taken the same way as Cancel.
        std::optional<ListCommands::ExportRows> expected;
    } cases[] = {
        {"no find: no question, all rows", false, std::nullopt, ListCommands::ExportRows::All},
        {"yes: only the shown rows", true, MessageAnswer::Yes, ListCommands::ExportRows::Shown},
        {"no: all rows", true, MessageAnswer::No, ListCommands::ExportRows::All},
        {"cancel: nothing", true, MessageAnswer::Cancel, std::nullopt},
        {"closed otherwise: nothing", true, MessageAnswer::Ok, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        // Replaces the Rig's own row, so the box can speak of exactly 3 rows.
        r.book.list(ListKind::FM).replaceRecords(rows);
        // The find is given as row indices: 0 and 2 leave "Two" hidden, hence 2 of 3 in the text
        // and on the buttons.
        if (c.finding) r.window.found[ListKind::FM] = {0, 2};
        if (c.answer) r.boxes.answerNext(*c.answer);
        const auto chosen = r.commands.askExportRows(ListKind::FM);
        // Guards the comparison below, which reads the expected value whenever a choice came back.
        ASSERT_EQ(chosen.has_value(), c.expected.has_value());
        if (chosen) {
            EXPECT_EQ(*chosen, *c.expected);
        }
        ASSERT_EQ(r.boxes.count(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(r.boxes.shown()[0].buttons, MessageButtons::YesNoCancel);
            EXPECT_EQ(r.boxes.lastTitle(), QString("Tunebook_Veltro-60"));
            EXPECT_TRUE(r.boxes.lastText().contains("shows 2 of the 3 rows of FM List"))
                << r.boxes.lastText().toStdString();
            // Buttons named by what they do.
            EXPECT_EQ(r.boxes.shown()[0].yesCaption, QString("Export 2 Shown Rows"));
            EXPECT_EQ(r.boxes.shown()[0].noCaption, QString("Export All 3 Rows"));
        }
    }
}

TEST(ListFileCommands, ExportShownRowsWritesOnlyThoseInListOrder) {
    Rig r;
    r.book.list(ListKind::FM)
        .replaceRecords({{"One", "88.5", "VHF"}, {"Two", "99", "VHF"}, {"Three", "101.1", "VHF"}});
    r.window.found[ListKind::FM] = {0, 2};
    ASSERT_TRUE(r.commands.exportShownRows(ListKind::FM, r.path("shown.csv")));
    // Composed from the two records directly, so the expected bytes do not depend on how the
    // command picks the shown rows.
    EXPECT_EQ(ReadBytes(r.path("shown.csv")),
              ComposeListCsv(ListKind::FM, {{"One", "88.5", "VHF"}, {"Three", "101.1", "VHF"}}));
    // The list itself keeps every row.
    EXPECT_EQ(r.book.list(ListKind::FM).count(), 3);
    // The find is still on here, and exportList writes all three rows all the same: hidden rows
    // are left out only by exportShownRows.
    ASSERT_TRUE(r.commands.exportList(ListKind::FM, r.path("all.csv")));
    EXPECT_EQ(ReadBytes(r.path("all.csv")), ComposeListCsv(r.book.list(ListKind::FM)));
    // Without a find the shown rows are all rows.
    r.window.found.remove(ListKind::FM);
    ASSERT_TRUE(r.commands.exportShownRows(ListKind::FM, r.path("again.csv")));
    EXPECT_EQ(ReadBytes(r.path("again.csv")), ReadBytes(r.path("all.csv")));
}
