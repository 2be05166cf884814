/*
 * Asks ProbeVolumes about several roots at once and holds each answer against statvfs called on
 * the same path.
 */
#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <QTemporaryDir>

#include "receiver/VolumeProbe.h"

namespace {

TEST(VolumeProbe, AnswersInTheOrderAskedAsTheSystemDoes) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray folder = temp.path().toLocal8Bit();
    // The missing folder is never created, so it must fail without disturbing its neighbours, and
    // the root asked twice must be answered twice.
    const QVector<QByteArray> roots = {"/", folder, folder + "/missing", "/"};
    const QVector<VolumeSpace> spaces = ProbeVolumes(roots);
    ASSERT_EQ(spaces.size(), roots.size());
    for (qsizetype i = 0; i < roots.size(); ++i) {
        SCOPED_TRACE(roots[i].toStdString());
        struct statvfs info {};
        if (::statvfs(roots[i].constData(), &info) != 0) {
            EXPECT_EQ(spaces[i].state, VolumeSpace::State::Failed);
            continue;
        }
        ASSERT_EQ(spaces[i].state, VolumeSpace::State::Answered);
        // f_blocks counts units of f_frsize, not of f_bsize.
        EXPECT_EQ(spaces[i].bytesTotal, qint64(info.f_blocks * info.f_frsize));
        EXPECT_GT(spaces[i].bytesTotal, 0);
    }
    EXPECT_EQ(spaces[2].state, VolumeSpace::State::Failed);
    EXPECT_TRUE(ProbeVolumes({}).isEmpty());
}

}  // namespace
