#pragma once

#include <QStringList>

#include "model/StationBook.h"
#include "widgets/MainWindow.h"

// A main window whose commands only record that they ran, so the tests see
// which command an event reached.
class RecordingWindow : public MainWindow {
public:
    using MainWindow::MainWindow;

    QStringList calls;
    QStringList commits;
    // When set, beginEdit opens the editor over the first column.
    bool editOnBegin = false;

    void commandEdit() override { calls << "Edit"; }
    void commandDelete() override { calls << "Delete"; }
    void commandAddNew() override { calls << "AddNew"; }
    void commandAddToFavourites() override { calls << "AddTo"; }
    void commandSyncInternet() override { calls << "SyncInternet"; }
    void commandLoadFromReceiver() override { calls << "LoadFromReceiver"; }
    void commandSaveToReceiver() override { calls << "SaveToReceiver"; }
    void commandDeleteAll() override { calls << "DeleteAll"; }
    void beginEdit(ListKind kind) override;
    void deleteSelectedRows(ListKind kind) override {
        calls << QStringLiteral("DeleteRows%1").arg(static_cast<int>(kind));
    }
    void sortByHeader(ListKind kind, int column) override {
        calls << QStringLiteral("Sort%1:%2").arg(static_cast<int>(kind)).arg(column);
    }
    void commitEdit(const QString& text) override;
};

// Three rows in every list.
void FillSampleLists(StationBook& book);
