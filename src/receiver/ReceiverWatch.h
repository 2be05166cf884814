#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

#include "receiver/FindReceiverDisk.h"

class VolumeSource;

struct ReceiverWatchOptions {
    // Between two looks at the volumes when nothing said they changed: well
    // inside the two seconds in which a plug or unplug should show.
    std::chrono::milliseconds pollInterval{1000};
    // Read for its changes: a mount or unmount wakes the watch at once.
    QString mountTable = QStringLiteral("/proc/self/mountinfo");
};

// Keeps an eye on whether the receiver is plugged in, between the commands
// that use it, by the rule Load and Save search by, and nothing more: no file
// on the receiver is looked at. The looking is done on a thread of its own,
// so a slow or hung disk never holds up the caller's; the volumes are asked
// again when the mount table changes, and otherwise every pollInterval only
// if their source cannot tell that they stayed the same.
class ReceiverWatch : public QObject {
    Q_OBJECT
public:
    // Looks at once, on its thread, then as above until destroyed.
    explicit ReceiverWatch(VolumeSource& volumes, QObject* parent = nullptr,
                           ReceiverWatchOptions options = {});
    ~ReceiverWatch() override;
    ReceiverWatch(const ReceiverWatch&) = delete;
    ReceiverWatch& operator=(const ReceiverWatch&) = delete;

    // The receiver's root ("/media/…/", as the search gives it), or empty
    // when none is connected.
    const QString& root() const { return m_root; }
    bool connected() const { return !m_root.isEmpty(); }
    // How many volumes have the receiver's size; root() is the first of them.
    int count() const { return m_count; }

public slots:
    // Searches now, on the calling thread (each volume's answer bounded as
    // the search bounds it); emits changed when the answer differs.
    void poll();

signals:
    // The receiver came, went or moved to another root, or another volume of
    // its size came or went.
    void changed(const QString& root);
    // A volume did not answer in time and was left out of the search; said
    // once, and again only after it has answered in between.
    void silent(const QString& root);

private:
    void watchLoop();
    void apply(quint64 generation, const ReceiverSearch& search);

    VolumeSource& m_volumes;
    ReceiverWatchOptions m_options;
    QString m_root;
    int m_count = 0;
    QSet<QString> m_namedSilent;
    // Searches are numbered as they start; an older one's answer arriving
    // after a newer one's is dropped.
    std::atomic<quint64> m_started{0};
    quint64 m_applied = 0;
    std::atomic<bool> m_stop{false};
    int m_wake = -1;  // eventfd: the thread's stop
    std::thread m_thread;
};
