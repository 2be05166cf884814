#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Bounds for tests that feed hostile input: a hang must end the test with a
// message instead of running into the suite's timeout, and memory is checked
// against a ceiling afterwards. These are guards against runaway behaviour,
// far above what the code needs, not speed or memory goals.

// Ends the process with a message when it is still alive after the limit.
class Deadline {
public:
    Deadline(std::chrono::seconds limit, const char* what);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watch;
};

// The largest resident size of the process, in MiB, since it started or since
// the last ResetPeakResident (so one test's peak is not another's).
long PeakResidentMiB();
void ResetPeakResident();
