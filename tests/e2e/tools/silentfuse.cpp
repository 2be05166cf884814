// A FUSE file system that never answers a statfs, as a hung network mount
// does: mounted at argv[1], serving the kernel directly over /dev/fuse (no
// library), until killed. Everything else gets a plain answer. Prints
// "mounted" once the mount is in place. Needs root.
#include <fcntl.h>
#include <linux/fuse.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Answers one request. The kernel matches the answer by unique and expects len to count header and
// body together. error is 0 or a negative errno. writev sends both parts in one call, since each
// write to the device is taken as one whole reply; with size 0 only the header goes out and body
// may be null.
void reply(int fd, std::uint64_t unique, int error, const void* body, std::size_t size) {
    fuse_out_header header{};
    header.len = static_cast<std::uint32_t>(sizeof header + size);
    header.error = error;
    header.unique = unique;
    iovec parts[2] = {{&header, sizeof header}, {const_cast<void*>(body), size}};
    [[maybe_unused]] const auto written = ::writev(fd, parts, size > 0 ? 2 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MOUNTPOINT\n", argv[0]);
        return 2;
    }
    const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        std::perror("/dev/fuse");
        return 1;
    }
    // The fd option ties the mount to the open device. rootmode is octal and says that the root is
    // a directory; allow_other admits users besides the one who mounted it.
    const std::string options =
        "fd=" + std::to_string(fd) + ",rootmode=40000,user_id=0,group_id=0,allow_other";
    if (::mount("silentfuse", argv[1], "fuse.silentfuse", MS_NOSUID | MS_NODEV, options.c_str()) !=
        0) {
        std::perror("mount");
        return 1;
    }
    std::printf("mounted\n");
    // Output to a pipe is buffered and the loop below does not end by itself, so without the flush
    // a waiting script would not see the line.
    std::fflush(stdout);

    std::vector<char> buffer(FUSE_MIN_READ_BUFFER + 1024 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR || errno == ENOENT || errno == EAGAIN) continue;
            return errno == ENODEV ? 0 : 1;  // ENODEV: unmounted
        }
        if (static_cast<std::size_t>(got) < sizeof(fuse_in_header)) continue;
        fuse_in_header in{};
        std::memcpy(&in, buffer.data(), sizeof in);
        switch (in.opcode) {
            case FUSE_INIT: {
                fuse_init_in init{};
                // Copies no more than arrived; a shorter request from another protocol minor
                // leaves the remaining fields zero.
                std::memcpy(&init, buffer.data() + sizeof in,
                            std::min(sizeof init, static_cast<std::size_t>(got) - sizeof in));
                fuse_init_out out{};
                out.major = FUSE_KERNEL_VERSION;
                out.minor = FUSE_KERNEL_MINOR_VERSION;
                out.max_readahead = init.max_readahead;
                out.max_write = 4096;
                reply(fd, in.unique, 0, &out, sizeof out);
                break;
            }
            // Every node is reported as a directory, enough for a stat of the mount point to
            // succeed.
            case FUSE_GETATTR: {
                fuse_attr_out out{};
                out.attr_valid = 1;
                out.attr.ino = in.nodeid;
                out.attr.mode = S_IFDIR | 0755;
                out.attr.nlink = 2;
                reply(fd, in.unique, 0, &out, sizeof out);
                break;
            }
            case FUSE_STATFS:  // the point: never answered
            case FUSE_FORGET:
            case FUSE_BATCH_FORGET:
            case FUSE_INTERRUPT:
                break;
            default:
                // An immediate error keeps other calls from hanging as statfs does.
                reply(fd, in.unique, -ENOSYS, nullptr, 0);
                break;
        }
    }
}
