#pragma once

#include "model/StationBook.h"

// Fill one list from its working copy (UTF-16LE, as converted at start-up or by
// Load From Receiver), appending to what the list holds. buildColumns is kept
// for the callers' sake: the model's columns are fixed, so it only matters to
// views.
void LoadDRMList(StationBook& book, bool buildColumns);
void LoadAMList(StationBook& book, bool buildColumns);
void LoadFMList(StationBook& book, bool buildColumns);
// Also replaces VersionMajor, LastType, LastStation and LastName with the
// file's non-empty values.
void LoadFavouriteList(StationBook& book, bool buildColumns);

// The four loaders in their order, each file parsed once.
void LoadAllLists(StationBook& book, bool buildColumns);
