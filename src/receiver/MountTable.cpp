/*
 * Reads the kernel's list of mounts and reduces it to the paths worth asking about. ReadMountTable
 * fetches the raw text and MountPoints parses it; the parser touches no file, so it works on any
 * text of that form. A line that does not fit the form is skipped and the parse goes on.
 */
#include "receiver/MountTable.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSet>
#include <cerrno>

namespace {

// The kernel writes a space, a tab, a line feed and a backslash in a path
// as \040, \011, \012 and \134.
QByteArray unescaped(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto isOctal = [&](qsizetype at) {
            return at < field.size() && field[at] >= '0' && field[at] <= '7';
        };
        // Three octal digits must follow within the field; otherwise the backslash is kept as it
        // stands. For \040 the sum is 0 * 64 + 4 * 8 + 0 = 32, a space.
        if (field[i] == '\\' && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3)) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The slash is added before comparing, so that /dev covers /dev/shm but not /devices.
bool isUnder(const QByteArray& path, const char* folder) {
    const QByteArray top(folder);
    return path == top || path.startsWith(top + '/');
}

bool isKernelOwn(const QByteArray& point, const QByteArray& type) {
    for (const char* folder : {"/proc", "/sys", "/dev", "/run/lock", "/var/run", "/var/lock"})
        if (isUnder(point, folder)) return true;
    return type == "autofs" || type == "rootfs";
}

}  // namespace

QVector<QByteArray> MountPoints(const QByteArray& mountInfo) {
    QVector<QByteArray> points;
    QSet<QByteArray> seen;
    for (const QByteArray& line : mountInfo.split('\n')) {
        // id parent major:minor root point options [optional...] - type source super
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 7 || !fields[4].startsWith('/')) continue;
        // The number of optional fields varies, so the type is found from the lone dash, sought
        // from field 6, just past the options. With no optional fields the dash is field 6 and the
        // type field 7.
        const qsizetype dash = fields.indexOf("-", 6);
        if (dash < 0 || dash + 1 >= fields.size()) continue;
        const QByteArray point = unescaped(fields[4]);
        // Compared after unescaping; the first mention of a point keeps its place and later ones
        // are dropped.
        if (isKernelOwn(point, fields[dash + 1]) || seen.contains(point)) continue;
        seen.insert(point);
        points.append(point);
    }
    return points;
}

QByteArray ReadMountTable() {
    const int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray table;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // One read may return only part of the table, so the pieces are appended until a read
        // brings nothing more.
        if (got > 0) {
            table.append(buffer, got);
            continue;
        }
        // A signal came before any data did; the read is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        break;
    }
    ::close(fd);
    return table;
}
