#pragma once

#include <QStringView>

#include "model/StationBook.h"

// Fill one list from its working copy (UTF-16LE, as converted at start-up or by
// Load From Receiver), appending to what the list holds.
void LoadDRMList(StationBook& book);
void LoadAMList(StationBook& book);
void LoadFMList(StationBook& book);
// Also replaces versionMajor, lastType, lastStation and lastName with the
// file's non-empty values.
void LoadFavouriteList(StationBook& book);

// The four loaders in their order, each file parsed once.
void LoadAllLists(StationBook& book);

// The same loaders over texts already in memory, as a working copy holds them
// after its mark (the text the conversion to UTF-16LE decoded): List.ini's text
// fills DRM, AM and FM, User.ini's the favourites and the context. The text is
// read where it lies and need only live for the call. Start-up calls them in
// this order, as LoadAllLists does.
void LoadListsFromText(StationBook& book, QStringView listText);
void LoadFavouritesFromText(StationBook& book, QStringView userText);
