#pragma once

class ListWindow;
class ScheduleFetcher;
class StationBook;

// Sync From Internet: downloads the schedule named by config.ini (or the
// built-in address) into DRMSchedule.ini in the program folder, reads and
// deletes it, and rebuilds the DRM list from it. A failed download shows one
// message and leaves the DRM list, and any older DRMSchedule.ini, as they were.
void SyncFromInternet(StationBook& book, ListWindow& window, ScheduleFetcher& fetcher);
