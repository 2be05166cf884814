#include <gtest/gtest.h>

#include <QSignalSpy>

#include "FakeVolumeSource.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/ReceiverWatch.h"

namespace {

TEST(ReceiverWatch, FollowsTheReceiverComingGoingAndMoving) {
    struct Step {
        const char* what;
        QVector<MountedVolume> volumes;
        QString root;  // expected; empty for none
        bool signalled;
    };
    const MountedVolume system{"/", 250'000'000'000, true, true};
    const MountedVolume stick{"/media/me/STICK", 1024 * 1024, true, true};
    const MountedVolume rx{"/media/me/RX60", ReceiverDiskSize, true, true};
    const MountedVolume rxAgain{"/media/me/RX601", ReceiverDiskSize, true, true};
    const MountedVolume notReady{"/media/me/RX60", ReceiverDiskSize, false, true};
    const Step steps[] = {
        {"only the system disk", {system}, "", false},
        {"a stick of another size", {system, stick}, "", false},
        {"the receiver plugged in", {system, stick, rx}, "/media/me/RX60/", true},
        {"nothing changed", {system, rx, stick}, "/media/me/RX60/", false},
        {"mounted elsewhere", {system, rxAgain}, "/media/me/RX601/", true},
        {"unplugged", {system}, "", true},
        {"listed but not ready", {system, notReady}, "", false},
        {"ready again", {system, rx}, "/media/me/RX60/", true},
    };
    FakeVolumeSource volumes;
    ReceiverWatch watch(volumes);
    QSignalSpy changed(&watch, &ReceiverWatch::changed);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        volumes.presented = step.volumes;
        changed.clear();
        watch.poll();
        EXPECT_EQ(watch.root(), step.root);
        EXPECT_EQ(watch.connected(), !step.root.isEmpty());
        ASSERT_EQ(changed.size(), step.signalled ? 1 : 0);
        if (step.signalled) {
            EXPECT_EQ(changed.front().front().toString(), step.root);
        }
    }
}

TEST(ReceiverWatch, SeesAPlugWithinTwoSecondsOnItsOwn) {
    FakeVolumeSource volumes;
    ReceiverWatch watch(volumes);
    ASSERT_FALSE(watch.connected());
    QSignalSpy changed(&watch, &ReceiverWatch::changed);
    volumes.add(QStringLiteral("/media/me/RX60"), ReceiverDiskSize);
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(watch.root(), QStringLiteral("/media/me/RX60/"));
    volumes.presented.clear();
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_FALSE(watch.connected());
}

}  // namespace
