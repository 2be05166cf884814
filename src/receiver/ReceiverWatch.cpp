/*
 * Searches for the receiver on a background thread and reports differences through signals.
 * watchLoop() only searches; it hands each result to apply() by a queued call, so the remembered
 * root, count and silent set change on the object's thread. poll() searches and applies directly
 * on its caller's thread. The two paths share the atomic m_started, whose numbers let apply() put
 * their answers in order.
 */
#include "receiver/ReceiverWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QFile>
#include <QMetaObject>
#include <cerrno>
#include <cstdint>

#include "receiver/VolumeSource.h"

ReceiverWatch::ReceiverWatch(VolumeSource& volumes, QObject* parent, ReceiverWatchOptions options)
    : QObject(parent), m_volumes(volumes), m_options(std::move(options)) {
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Started last, because the loop uses m_wake and the options from its first pass.
    m_thread = std::thread([this] { watchLoop(); });
}

ReceiverWatch::~ReceiverWatch() {
    // Set before the wake-up, so the woken thread finds it. The descriptor is closed only after
    // the join, as the thread may still be polling it.
    m_stop = true;
    const std::uint64_t one = 1;
    if (m_wake >= 0) {
        [[maybe_unused]] const auto written = ::write(m_wake, &one, sizeof one);
    }
    if (m_thread.joinable()) m_thread.join();
    if (m_wake >= 0) ::close(m_wake);
}

void ReceiverWatch::poll() {
    const quint64 generation = ++m_started;
    apply(generation, SearchReceiverDisk(m_volumes));
}

void ReceiverWatch::apply(quint64 generation, const ReceiverSearch& search) {
    // If search 2 is still running when poll() starts and applies search 3, the late answer 2 is
    // below 3 and is ignored.
    if (generation < m_applied) return;
    m_applied = generation;
    QSet<QString> silentNow;
    for (const QString& silentRoot : search.silent) {
        silentNow.insert(silentRoot);
        if (!m_namedSilent.contains(silentRoot)) emit silent(silentRoot);
    }
    // Replaced, not added to: a root that answered this time drops out, so its next silence is
    // announced again.
    m_namedSilent = silentNow;
    const QString root = IsReceiverAbsent(search.root) ? QString() : search.root;
    if (root == m_root && search.count == m_count) return;
    m_root = root;
    m_count = search.count;
    emit changed(m_root);
}

void ReceiverWatch::watchLoop() {
    // A change of the mount table shows as POLLPRI on it; without it the
    // period alone is left.
    const int table =
        ::open(QFile::encodeName(m_options.mountTable).constData(), O_RDONLY | O_CLOEXEC);
    QByteArray lastTable;
    bool searched = false;
    bool lastHadSilent = false;
    while (!m_stop) {
        // Read before the search, so a mount made during it shows as a different text on the next
        // pass.
        const QByteArray nowTable = m_volumes.mountTable();
        // Unchanged volumes need no asking; a silent one is asked after
        // (cheaply: it is left out while its earlier question is pending).
        if (!searched || nowTable.isEmpty() || nowTable != lastTable || lastHadSilent) {
            const quint64 generation = ++m_started;
            const ReceiverSearch search = SearchReceiverDisk(m_volumes);
            lastTable = nowTable;
            lastHadSilent = !search.silent.isEmpty();
            searched = true;
            QMetaObject::invokeMethod(
                this, [this, generation, search] { apply(generation, search); },
                Qt::QueuedConnection);
        }
        pollfd waits[2] = {{m_wake, POLLIN, 0}, {table, POLLPRI, 0}};
        const int count = table >= 0 ? 2 : 1;
        const int ready = ::poll(waits, static_cast<nfds_t>(count),
                                 static_cast<int>(m_options.pollInterval.count()));
        if (ready < 0 && errno != EINTR) break;
    }
    if (table >= 0) ::close(table);
}
