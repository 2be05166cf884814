#include "receiver/VolumeProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSet>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <vector>

namespace {

// What the child writes for each root, in the order asked.
struct Record {
    std::uint32_t index;
    std::uint32_t ok;
    std::uint64_t total;
    std::uint64_t available;
};

// Children given up on while a root had not answered: still held in the
// kernel until that volume answers or goes. Never destroyed, as a search may
// still run while the program exits.
struct Outstanding {
    std::mutex lock;
    std::vector<std::pair<pid_t, QByteArray>> children;
};
Outstanding& outstanding() {
    static auto* const held = new Outstanding;
    return *held;
}

// Runs in the child: nothing but system calls, then _exit.
[[noreturn]] void askInChild(const std::vector<const char*>& paths, std::size_t from, int out) {
    // Out of the terminal's reach (Ctrl+C goes to the caller, not here), and
    // holding none of the caller's files: a child held by a hung volume must
    // not keep a pipe of the caller's open.
    ::setpgid(0, 0);
    const int kept = ::fcntl(out, F_DUPFD, 10);
    const int null = ::open("/dev/null", O_RDWR);
    if (kept < 0 || null < 0) _exit(1);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
    ::dup2(kept, 3);
    out = 3;
    ::close_range(4, ~0U, 0);
    for (std::size_t i = from; i < paths.size(); ++i) {
        struct statfs info {};
        Record record{static_cast<std::uint32_t>(i), 0, 0, 0};
        if (::statfs(paths[i], &info) == 0) {
            const std::uint64_t unit = info.f_frsize > 0 ? static_cast<std::uint64_t>(info.f_frsize)
                                                         : static_cast<std::uint64_t>(info.f_bsize);
            record.ok = 1;
            record.total = info.f_blocks * unit;
            record.available = info.f_bavail * unit;
        }
        if (::write(out, &record, sizeof record) != static_cast<ssize_t>(sizeof record)) _exit(1);
    }
    _exit(0);
}

struct Child {
    pid_t pid = -1;
    int in = -1;
};

Child startChild(const std::vector<const char*>& paths, std::size_t from) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) askInChild(paths, from, ends[1]);
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        return {};
    }
    return {pid, ends[0]};
}

void waitForExit(pid_t pid) {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Forgets the children that have ended, and returns the roots the others
// are still held by.
QSet<QByteArray> heldRoots(Outstanding& held) {
    QSet<QByteArray> roots;
    std::erase_if(held.children, [&](const std::pair<pid_t, QByteArray>& child) {
        const pid_t done = ::waitpid(child.first, nullptr, WNOHANG);
        if (done == child.first || (done < 0 && errno == ECHILD)) return true;
        roots.insert(child.second);
        return false;
    });
    return roots;
}

}  // namespace

QVector<VolumeSpace> ProbeVolumes(const QVector<QByteArray>& roots,
                                  std::chrono::milliseconds limit) {
    QVector<VolumeSpace> answers(roots.size());
    Outstanding& held = outstanding();
    const std::lock_guard guard(held.lock);
    const QSet<QByteArray> stillHeld = heldRoots(held);

    // The roots to ask, those still held answered as silent at once.
    std::vector<const char*> paths;
    std::vector<qsizetype> positions;
    for (qsizetype i = 0; i < roots.size(); ++i) {
        if (stillHeld.contains(roots[i])) {
            answers[i].state = VolumeSpace::State::Silent;
            continue;
        }
        paths.push_back(roots[i].constData());
        positions.push_back(i);
    }

    std::size_t next = 0;  // the first root not yet answered
    while (next < paths.size()) {
        const Child child = startChild(paths, next);
        if (child.pid < 0) break;  // no process to spare: the rest stay Failed
        bool ended = false;
        while (next < paths.size() && !ended) {
            pollfd wait{child.in, POLLIN, 0};
            const int ready = ::poll(&wait, 1, static_cast<int>(limit.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) {
                // This root is silent: given up on, the rest asked anew.
                answers[positions[next]].state = VolumeSpace::State::Silent;
                ::kill(child.pid, SIGKILL);
                held.children.emplace_back(child.pid, QByteArray(paths[next]));
                ++next;
                ended = true;
                ::close(child.in);
                break;
            }
            Record record{};
            const ssize_t got = ::read(child.in, &record, sizeof record);
            if (got < 0 && errno == EINTR) continue;
            if (got != static_cast<ssize_t>(sizeof record) || record.index != next) {
                // The child ended early: the root it was at counts as failed.
                ++next;
                ended = true;
                ::close(child.in);
                ::kill(child.pid, SIGKILL);
                waitForExit(child.pid);
                break;
            }
            VolumeSpace& answer = answers[positions[next]];
            answer.state = record.ok ? VolumeSpace::State::Answered : VolumeSpace::State::Failed;
            answer.bytesTotal = static_cast<qint64>(record.total);
            answer.bytesAvailable = static_cast<qint64>(record.available);
            ++next;
        }
        if (!ended) {
            ::close(child.in);
            waitForExit(child.pid);
        }
    }
    return answers;
}
