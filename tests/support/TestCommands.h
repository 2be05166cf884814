#pragma once

#include "commands/ListCommands.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverLink.h"
#include "receiver/VolumeSource.h"
#include "schedule/network/ScheduleFetcher.h"
#include "support/MessageRecorder.h"

// A volume source that presents no volume: no receiver is ever found.
class NoVolumes : public VolumeSource {
public:
    QVector<MountedVolume> volumes() const override { return {}; }
    qint64 bytesAvailable(const QString&) const override { return -1; }
};

// A factory whose every fetcher forwards to one the test keeps.
inline ScheduleFetcherFactory BorrowFetcher(ScheduleFetcher& fetcher) {
    struct Borrowed : ScheduleFetcher {
        explicit Borrowed(ScheduleFetcher& to) : target(to) {}
        std::optional<QByteArray> fetch(const QString& url) override { return target.fetch(url); }
        FetchReply fetchReply(const FetchRequest& request) override {
            return target.fetchReply(request);
        }
        ScheduleFetcher& target;
    };
    return [&fetcher] { return std::make_unique<Borrowed>(fetcher); };
}

namespace detail {
// Built before the commands that use it.
struct NoReceiverServices {
    NoVolumes volumes;
    LocalFileStore files;
    ReceiverLink link{volumes, files};
};
}  // namespace detail

// The real commands over the given window, with a receiver link that finds no
// receiver and the given schedule fetchers (none by default); their boxes go
// to the test's MessageRecorder (RecordedMessages).
class TestCommands : private detail::NoReceiverServices, public ListCommands {
public:
    TestCommands(StationBook& book, ListWindow& window, ScheduleFetcherFactory fetchers = {})
        : ListCommands(book, window, RecordedMessages(), link, std::move(fetchers)) {}
};
