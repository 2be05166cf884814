/*
 * Feeds a ReceiverWatch with made-up volume lists and checks the root it reports and its changed
 * and silent signals. Some tests call poll() and look at the result at once; others leave the
 * watch to look by itself at a short interval while the test's event loop runs. The watch asks its
 * source off the caller's thread, so what a source counts or holds for the test is atomic or
 * behind a lock.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "FakeVolumeSource.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/ReceiverWatch.h"

namespace {

TEST(ReceiverWatch, FollowsTheReceiverComingGoingAndMoving) {
    struct Step {
        const char* what;
        QVector<MountedVolume> volumes;
        QString root;  // expected; empty for none
        // True only where the root differs from the step before, so the order of the steps
        // matters. A volume that is not ready, coming after an unplug, leaves the root empty and
        // gives no signal.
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
    // One watch goes through all steps, since each step is judged against the root the last one
    // left.
    ReceiverWatch watch(volumes);
    QSignalSpy changed(&watch, &ReceiverWatch::changed);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        volumes.presented = step.volumes;
        // Drops the signals of earlier steps, so the count below is for this step alone.
        changed.clear();
        // No event loop runs between this call and the checks, so root and signal must be up to
        // date when poll() returns.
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
    // Looks every 20 ms, and the test never calls poll(). The waits below end with the signal;
    // 2000 ms is only their upper limit.
    ReceiverWatch watch(volumes, nullptr, {std::chrono::milliseconds(20)});
    ASSERT_FALSE(watch.connected());
    QSignalSpy changed(&watch, &ReceiverWatch::changed);
    volumes.add(QStringLiteral("/media/me/RX60"), ReceiverDiskSize);
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(watch.root(), QStringLiteral("/media/me/RX60/"));
    volumes.presented.clear();
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_FALSE(watch.connected());
}

// A source whose first question holds its asker until the test's event loop
// lets it go (or five seconds pass): a watch that asked on the test's own
// thread would never let the loop run in the meantime.
class HeldVolumeSource : public VolumeSource {
public:
    // Only the first call waits, and the lock is given up meanwhile so that release() can take it.
    // The wait yields true if m_release is set, even before the question came, and false once five
    // seconds pass without it.
    QVector<MountedVolume> volumes() const override {
        std::unique_lock lock(m_lock);
        if (!m_askedOnce) {
            m_askedOnce = true;
            m_releasedByLoop =
                m_released.wait_for(lock, std::chrono::seconds(5), [this] { return m_release; });
        }
        return {{QStringLiteral("/media/me/RX60"), ReceiverDiskSize, true, true}};
    }
    qint64 bytesAvailable(const QString&) const override { return -1; }
    void release() {
        const std::lock_guard guard(m_lock);
        m_release = true;
        m_released.notify_all();
    }
    bool releasedByLoop() const {
        const std::lock_guard guard(m_lock);
        return m_releasedByLoop;
    }

private:
    mutable std::mutex m_lock;
    mutable std::condition_variable m_released;
    mutable bool m_askedOnce = false;
    mutable bool m_releasedByLoop = false;
    bool m_release = false;
};

TEST(ReceiverWatch, AsksOffTheCallersThread) {
    HeldVolumeSource volumes;
    // A zero timer fires only when the event loop runs, which here happens inside qWaitFor. A
    // watch that asked on this thread would block the loop, and the hold would run out with
    // releasedByLoop() false.
    QTimer::singleShot(0, [&] { volumes.release(); });
    ReceiverWatch watch(volumes, nullptr, {std::chrono::milliseconds(20)});
    // Longer than the five seconds of the hold, so a blocked asker still gets its answer and the
    // next check tells the reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.connected(); }, 10'000));
    EXPECT_TRUE(volumes.releasedByLoop());
    EXPECT_EQ(watch.root(), QStringLiteral("/media/me/RX60/"));
}

// Counts the questions; its mount table is whatever the case gives.
class CountingVolumeSource : public FakeVolumeSource {
public:
    // Has to be set before a watch uses the source, as calling an empty std::function throws. The
    // first question has number 1.
    std::function<QByteArray(int)> table;  // by the number of the question
    QVector<MountedVolume> volumes() const override {
        ++asked;
        return FakeVolumeSource::volumes();
    }
    QByteArray mountTable() const override { return table(++tableRead); }
    // Raised from the watch's thread while the test reads them, hence atomic; mutable because the
    // questions are const.
    mutable std::atomic<int> asked{0};
    mutable std::atomic<int> tableRead{0};
};

TEST(ReceiverWatch, AsksAgainOnlyWhenTheMountTableMayHaveChanged) {
    const struct {
        const char* what;
        std::function<QByteArray(int)> table;
        bool askedEachTime;
    } cases[] = {
        {"the same table", [](int) { return QByteArray("22 1 8:1 / / rw - ext4 sda1 rw\n"); },
         false},
        {"a table that changes", [](int n) { return QByteArray::number(n); }, true},
        {"no table to tell by", [](int) { return QByteArray(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CountingVolumeSource volumes;
        volumes.table = c.table;
        volumes.add(QStringLiteral("/"), 250'000'000'000);
        ReceiverWatch watch(volumes, nullptr, {std::chrono::milliseconds(5)});
        // Waits on reads of the table and not on questions for volumes, because with an unchanged
        // table only one such question ever comes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return volumes.tableRead >= 20; }, 10'000));
        // The twentieth read may be counted before the question that follows it, so only 19 are
        // certain. With the same table, 20 reads must lead to a single question.
        if (c.askedEachTime)
            EXPECT_GE(volumes.asked, 19);
        else
            EXPECT_EQ(volumes.asked, 1);
    }
}

TEST(ReceiverWatch, NamesASilentVolumeOnceUntilItAnswersAgain) {
    FakeVolumeSource volumes;
    const MountedVolume rx{"/media/me/RX60", ReceiverDiskSize, true, true};
    MountedVolume hung{"/mnt/hung", 0, false, true};
    hung.answered = false;
    // The silent volume stands first, so the search has to get past it to find the receiver.
    volumes.presented = {hung, rx};
    ReceiverWatch watch(volumes, nullptr, {std::chrono::milliseconds(5)});
    QSignalSpy silent(&watch, &ReceiverWatch::silent);
    // Many looks while it stays silent: named once, the receiver found past it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.connected(); }, 10'000));
    // At 5 ms between looks this leaves room for many more, none of which may name the volume
    // again.
    QTest::qWait(100);
    ASSERT_EQ(silent.size(), 1);
    EXPECT_EQ(silent.front().front().toString(), QStringLiteral("/mnt/hung"));
    EXPECT_EQ(watch.root(), QStringLiteral("/media/me/RX60/"));
    // It answers, then hangs again: named again.
    MountedVolume answered = hung;
    answered.answered = true;
    volumes.presented = {answered, rx};
    // Called by hand so that the answer is surely seen; a timed look might miss the short moment
    // before the volume hangs again.
    watch.poll();
    volumes.presented = {hung, rx};
    watch.poll();
    // Time for further looks, which must not add a third signal.
    QTest::qWait(50);
    EXPECT_EQ(silent.size(), 2);
}

}  // namespace
