/*
 * Ends a test process that hangs and measures its peak memory. A Deadline starts a thread that
 * waits on a condition variable until the destructor sets the flag or the limit runs out. The
 * memory functions read and reset the kernel's high-water mark through /proc.
 */
#include "support/ResourceBounds.h"

#include <sys/resource.h>

#include <QFile>
#include <cstdio>
#include <cstdlib>

Deadline::Deadline(std::chrono::seconds limit, const char* what) {
    m_watch = std::thread([this, limit, what] {
        std::unique_lock lock(m_mutex);
        if (m_done.wait_for(lock, limit, [this] { return m_finished; })) return;
        std::fprintf(stderr, "%s: still running after %lld s, taken as hung\n", what,
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        // _Exit runs no destructors or exit handlers, which could block on something the hung
        // thread holds.
        std::_Exit(124);
    });
}

Deadline::~Deadline() {
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    // Without this wake-up the join below would wait out the rest of the limit.
    m_done.notify_all();
    m_watch.join();
}

long PeakResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;  // kilobytes on Linux
}

void ResetPeakResident() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}
