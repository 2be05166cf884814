#include <gtest/gtest.h>

#include <QSignalSpy>
#include <csignal>

#include "app/SignalWatcher.h"

TEST(SignalWatcher, EachEndingSignalArrivesOnTheEventLoop) {
    SignalWatcher watcher;
    QSignalSpy spy(&watcher, &SignalWatcher::terminationRequested);
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_EQ(::raise(number), 0);
        // The handler only wrote to the pipe; the signal reaches Qt once events run.
        ASSERT_TRUE(spy.wait(5000)) << number;
        EXPECT_EQ(spy.takeFirst().at(0).toInt(), number);
    }
}
