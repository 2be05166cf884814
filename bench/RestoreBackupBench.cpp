// Opening Restore Backup over a backups folder of 3,000 backups, each a real
// folder holding a List.ini and a User.ini as Save To Receiver keeps them:
// the listing the dialog is opened with, and the dialog itself built on the
// offscreen platform with its first backup read, as the window opens it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

#include "BenchSummary.h"
#include "ListFileCorpus.h"
#include "files/ListFileWriter.h"
#include "receiver/BackupCatalog.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverBackup.h"
#include "widgets/RestoreBackupDialog.h"

namespace {

constexpr int Backups = 3000;
constexpr double GoalMs = 200;

// The program folder with its backups, made once for all benchmarks.
struct BackupFolder {
    QTemporaryDir dir;
    QString program;

    BackupFolder() : program(dir.filePath(QStringLiteral("program"))) {
        QDir().mkpath(program);
        StationBook book(program);
        FillCorpusBook(book, 200);
        const ComposedListFiles composed = ComposeListFiles(book);
        const QDir parent(ReceiverBackup::backupsFolder(program));
        QDir().mkpath(parent.path());
        const QDateTime first(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
        for (int i = 0; i < Backups; ++i) {
            const QString name = first.addSecs(qint64(i) * 3600).toString("yyyyMMdd-HHmmss-zzz");
            QDir().mkdir(parent.filePath(name));
            for (const auto& [file, bytes] :
                 {std::pair{"List.ini", composed.list}, std::pair{"User.ini", composed.user}}) {
                QFile out(parent.filePath(name + "/" + file));
                if (out.open(QIODevice::WriteOnly)) out.write(bytes);
            }
        }
    }
};

BackupFolder& folder() {
    static BackupFolder f;
    return f;
}

void listBackups(benchmark::State& state) {
    BackupFolder& f = folder();
    for (auto _ : state) {
        const QVector<ReceiverBackupInfo> backups = ListReceiverBackups(f.program);
        if (backups.size() != Backups) state.SkipWithError("wrong number of backups");
        benchmark::DoNotOptimize(backups.data());
    }
}

// The dialog as the window opens it: the listing, the rows, and the newest
// backup read for its counts and preview.
void openDialog(benchmark::State& state) {
    BackupFolder& f = folder();
    LocalFileStore files;
    const StationBook current(f.program);
    for (auto _ : state) {
        RestoreBackupDialog dialog(ListReceiverBackups(f.program),
                                   [&](const ReceiverBackupInfo& backup) {
                                       return ReadReceiverBackup(current, backup, files);
                                   });
        dialog.show();
        QApplication::processEvents();
        if (dialog.backupList->topLevelItemCount() != Backups || !dialog.preview())
            state.SkipWithError("dialog not filled");
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
}

const SummaryPrinter restoreSummary(60, [](const BenchResults& r) {
    std::printf("\nOpening Restore Backup over %d backups, medians in ms (goal: <= %.0f ms)\n",
                Backups, GoalMs);
    for (const char* name : {"listBackups", "openDialog"})
        if (const BenchFigures* f = FindFigures(r, name))
            std::printf("%-14s %10.3f  %6.2fx goal\n", name, f->ms, f->ms / GoalMs);
});

}  // namespace

BENCHMARK(listBackups)->Unit(benchmark::kMillisecond);
BENCHMARK(openDialog)->Unit(benchmark::kMillisecond);
