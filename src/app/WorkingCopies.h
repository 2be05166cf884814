#pragma once

#include <QDateTime>
#include <QStringList>

#include "files/ListFileWriter.h"

class StationBook;

// Start-up's work on the working copies: each one present is made writable,
// and kept aside first when it cannot be read as its kind of file (nothing is
// ever overwritten that could not be read); each one missing is created
// holding EF BB BF 20; every one that exists is then converted to UTF-16LE for
// the loaders. List.ini first, then User.ini. A copy that cannot be created
// stays absent, and its lists empty. Returns what the user must be told: one
// text per copy kept aside.
QStringList PrepareWorkingCopies(const StationBook& book,
                                 const QDateTime& nowUtc = QDateTime::currentDateTimeUtc());

// Steps after the preparation: the four loaders, in their order.
void LoadWorkingCopies(StationBook& book);

// The shutdown write: both working copies regenerated from the lists, then
// User.ini made writable again.
ListWriteResult SaveWorkingCopies(const StationBook& book);

// The message box text for a failed shutdown write, naming every file not
// written and why.
QString SaveFailureText(const ListWriteResult& result);
