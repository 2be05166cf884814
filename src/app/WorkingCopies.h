#pragma once

#include "files/ListFileWriter.h"

class StationBook;

// Start-up's work on the working copies: each one missing is created holding
// EF BB BF 20, each one present is made writable, and every one that exists is
// converted from UTF-8 to UTF-16LE for the loaders. List.ini first, then
// User.ini. A copy that cannot be created stays absent, and its lists empty.
void PrepareWorkingCopies(const StationBook& book);

// Steps after the preparation: the four loaders, in their order.
void LoadWorkingCopies(StationBook& book);

// The shutdown write: both working copies regenerated from the lists, then
// User.ini made writable again.
ListWriteResult SaveWorkingCopies(const StationBook& book);

// The message box text for a failed shutdown write.
QString SaveFailureText(const ListWriteResult& result);
