#pragma once

#include <QByteArrayView>
#include <QString>

#include "model/ListKind.h"

// What a file handed to the program from outside (the command line, the
// desktop's Open With) is opened in: a schedule, the DRM one or a shortwave
// one, in Browse Schedule; a CSV file in the import of the list it fits.
struct FileToOpen {
    enum class Way { ImportCsv, BrowseSchedule };
    Way way = Way::BrowseSchedule;
    ListKind list = ListKind::DRM;  // the list an import appends to
};

// The bytes read from the start of the file to choose: enough for any header.
inline constexpr qsizetype FileToOpenHeadBytes = 64 * 1024;

// head is the file's start (up to FileToOpenHeadBytes). A shortwave schedule
// is known by its header. Any other file named *.csv, or whose first line names
// a list's columns, is a CSV: it goes to the list whose export file it is named
// after (DRM.csv, AM.csv, ...), else to the list its header names the most
// columns of (the first such page), else to the list on view. Everything else
// is taken for a schedule, which Browse Schedule reads or refuses.
FileToOpen ChooseFileToOpen(const QString& fileName, QByteArrayView head, ListKind onView);
// The same for the file at path, its head read only from a regular file (a
// pipe or a device is chosen for by its name alone; the import or the schedule
// window then refuses it).
FileToOpen ChooseFileToOpen(const QString& path, ListKind onView);
