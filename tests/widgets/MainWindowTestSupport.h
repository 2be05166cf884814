#pragma once

#include <QStringList>

#include "model/StationBook.h"
#include "support/TestCommands.h"
#include "widgets/MainWindow.h"

class RecordingWindow;

// Commands that only record that they ran, so the tests see which command an
// event reached.
class RecordingCommands : public TestCommands {
public:
    RecordingCommands(StationBook& book, RecordingWindow& window);

    void deleteSelectedRows(ListKind kind) override;
    void deleteOnView() override { record("Delete"); }
    void deleteAll() override { record("DeleteAll"); }
    void addSelectionToFavourites() override { record("AddTo"); }
    void sortByHeader(ListKind kind, int section) override;
    bool mayOpenAddDialog() override {
        record("AddNew");
        return false;
    }
    EditStart beginEdit(ListKind kind, CellEditorHost& host, EditedCell& edit) override;
    bool commitEdit(const QString& text, const EditedCell& edit) override;
    void loadFromReceiver() override { record("LoadFromReceiver"); }
    void saveToReceiver() override { record("SaveToReceiver"); }
    void syncFromInternet() override { record("SyncInternet"); }

private:
    void record(const QString& call);
    RecordingWindow& m_window;
};

// A main window over recording commands.
class RecordingWindow : public MainWindow {
public:
    explicit RecordingWindow(StationBook& book) : MainWindow(book), m_commands(book, *this) {
        setCommands(&m_commands);
    }
    // The receiver watch's thread asks the commands' volumes: it goes first.
    ~RecordingWindow() override { setCommands(nullptr); }

    QStringList calls;
    QStringList commits;
    // When set, beginEdit opens the editor over the first column.
    bool editOnBegin = false;

private:
    RecordingCommands m_commands;
};

// Three rows in every list.
void FillSampleLists(StationBook& book);
