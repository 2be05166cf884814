#pragma once

// The window's commands, one each, whichever menu, bar or key shows them.
enum class Command {
    Edit,
    EditRecord,
    Delete,
    AddNew,
    AddToFavourites,
    SyncInternet,
    LoadFromReceiver,
    SaveToReceiver,
    DeleteAll,
    Undo,
    Redo,
    ExportList,
    ExportAll,
    Import,
    RestoreBackup,
    Find,
    Quit,
    KeysAndMouse,
    About,
    BrowseSchedule,
    Timeline,
    Sources,
    RemindMe,
    ExportCalendar,
    CompareWithReceiver,
    // Keys typed on a list that no menu shows.
    EditCell,
    EndFind,
    CommandMenu,
};
inline constexpr int CommandCount = static_cast<int>(Command::CommandMenu) + 1;
