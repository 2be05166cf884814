#pragma once

class QApplication;

// Reports the first painted frame of a window as a whole process sees it: once
// the first paint event of a top-level window has been handled (the frame is
// then flushed before the event loop turns again), prints "frame <ns>" with
// CLOCK_MONOTONIC nanoseconds, and "main <ns>" with the time main() began, then
// ends the process at once (no shutdown: nothing is saved).
void ReportFirstFrame(QApplication& app, long long mainStartedNs);

long long MonotonicNs();
