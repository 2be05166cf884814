#pragma once

#include "model/ListKind.h"

// What the window does for the rows of the command table, one function a
// command. Those taking a list act on the list a key was typed on; the
// others on the list on view.
class CommandHost {
public:
    virtual void commandEdit() = 0;
    virtual void commandEditRecord() = 0;
    virtual void commandDelete() = 0;
    virtual void commandAddNew() = 0;
    virtual void commandAddToFavourites() = 0;
    virtual void commandSyncInternet() = 0;
    virtual void commandLoadFromReceiver() = 0;
    virtual void commandSaveToReceiver() = 0;
    virtual void commandDeleteAll() = 0;
    virtual void commandExportList() = 0;
    virtual void commandExportAll() = 0;
    virtual void commandImport() = 0;
    virtual void commandRestoreBackup() = 0;
    virtual void openFind() = 0;
    virtual void commandQuit() = 0;
    virtual void showKeysAndMouse() = 0;
    virtual void showAbout() = 0;
    virtual void commandBrowseSchedule() = 0;
    virtual void commandTimeline() = 0;
    virtual void commandSources() = 0;
    virtual void commandRemindMe() = 0;
    virtual void commandExportCalendar() = 0;
    virtual void commandCompareWithReceiver() = 0;

    virtual void editOnList(ListKind kind) = 0;
    virtual void deleteOnList(ListKind kind) = 0;
    virtual void editCurrentCell(ListKind kind) = 0;
    virtual void endFind(ListKind kind) = 0;
    virtual void showCommandMenuAtCurrentRow(ListKind kind) = 0;

protected:
    ~CommandHost() = default;
};
