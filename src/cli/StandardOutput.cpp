#include "cli/StandardOutput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "files/FileFailure.h"

StandardOutput::StandardOutput(int fd) : m_fd(fd) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StandardOutput::readData(char*, qint64) { return -1; }

qint64 StandardOutput::writeData(const char* data, qint64 size) {
    if (m_failed) return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor left non-blocking by whoever gave it: wait for room.
            pollfd ready{m_fd, POLLOUT, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
        }
        // write(2) answering 0 for a regular file means no room either.
        setErrorString(ErrnoText(n < 0 ? errno : ENOSPC));
        m_failed = true;
        return -1;
    }
    return done;
}
