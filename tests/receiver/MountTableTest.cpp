/*
 * Feeds mount tables in the kernel's mountinfo format to MountPoints and compares the paths it
 * returns. Each case pairs a table's text with the expected points, and one parameterised test
 * checks them all. A last test parses the running process's own table, which ties the samples to
 * what the system really supplies.
 */
#include <gtest/gtest.h>

#include "receiver/MountTable.h"

namespace {

struct MountCase {
    const char* what;
    QByteArray table;
    // Compared as a vector, so order counts: the points are expected in the order of their lines.
    QVector<QByteArray> points;
};

class MountPointsOf : public testing::TestWithParam<MountCase> {};

TEST_P(MountPointsOf, Table) { EXPECT_EQ(MountPoints(GetParam().table), GetParam().points); }

// The fifth field is the mount point; the fourth, also "/" here, is the root inside the mounted
// file system. The closing newline lets cases append further lines.
const QByteArray Root = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";

// A backslash and three octal digits in a table stand for one byte: \040 is 32, a space. The
// /devices line checks that /dev is left out as a whole path component, not as a bare prefix.
INSTANTIATE_TEST_SUITE_P(
    MountTable, MountPointsOf,
    testing::Values(
        MountCase{"the root alone", Root, {"/"}},
        MountCase{"a stick under /media, optional fields and all",
                  Root + "90 22 8:17 / /media/me/RX60 rw,nosuid shared:7 master:1 - vfat "
                         "/dev/sdb1 rw,fmask=0022\n",
                  {"/", "/media/me/RX60"}},
        MountCase{"no optional fields", "30 22 0:40 / /mnt/x rw - tmpfs none rw\n", {"/mnt/x"}},
        MountCase{"a space, a tab and a backslash as the kernel escapes them",
                  "31 22 0:41 / /media/My\\040Disk\\011A\\134B rw - vfat /dev/sdc rw\n",
                  {"/media/My Disk\tA\\B"}},
        MountCase{"udisks' place on some systems stays",
                  "32 22 8:33 / /run/media/me/RX60 rw - vfat /dev/sdd rw\n",
                  {"/run/media/me/RX60"}},
        MountCase{"the kernel's own file systems are left out",
                  Root + "23 22 0:5 / /proc rw - proc proc rw\n"
                         "24 22 0:6 / /sys rw - sysfs sysfs rw\n"
                         "25 24 0:7 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
                         "26 22 0:8 / /dev rw - devtmpfs udev rw\n"
                         "27 26 0:9 / /dev/shm rw - tmpfs tmpfs rw\n"
                         "28 22 0:10 / /devices rw - ext4 /dev/sde rw\n",
                  {"/", "/devices"}},
        MountCase{"an automount point would mount if asked",
                  Root + "40 22 0:50 / /net rw - autofs systemd-1 rw\n",
                  {"/"}},
        MountCase{"a point mounted over counts once",
                  "41 22 0:51 / /mnt/a rw - tmpfs a rw\n42 41 0:52 / /mnt/a rw - tmpfs b rw\n",
                  {"/mnt/a"}},
        MountCase{"broken lines are skipped",
                  "garbage\n\n43 22 0:53 / relative rw - tmpfs c rw\n"
                  "44 22 0:54 / /mnt/nodash rw tmpfs c rw\n45 22 0:55 / /mnt/ok rw - tmpfs d rw",
                  {"/mnt/ok"}}),
    [](const testing::TestParamInfo<MountCase>& test) {
        // Test names may not hold spaces or punctuation, so the index is used instead of the
        // description: the first case is case0.
        return "case" + std::to_string(test.index);
    });

TEST(MountTable, ThisProcessHasOneWithItsRootInIt) {
    const QVector<QByteArray> points = MountPoints(ReadMountTable());
    EXPECT_TRUE(points.contains("/")) << ReadMountTable().left(500).toStdString();
}

}  // namespace
