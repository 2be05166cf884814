#pragma once

#include <QObject>
#include <QString>

class QTimer;
class VolumeSource;

// Keeps an eye on whether the receiver is plugged in, between the commands
// that use it. It asks the volume source every PollInterval by the rule
// Load and Save search by, and nothing more: no file on the receiver is
// looked at, so a slow or hung disk costs no more than the volume list does.
class ReceiverWatch : public QObject {
    Q_OBJECT
public:
    // Well inside the two seconds in which a plug or unplug should show.
    static constexpr int PollInterval = 1000;  // milliseconds

    // Polls at once, then every PollInterval until destroyed.
    explicit ReceiverWatch(VolumeSource& volumes, QObject* parent = nullptr);

    // The receiver's root ("/media/…/", as the search gives it), or empty
    // when none is connected.
    const QString& root() const { return m_root; }
    bool connected() const { return !m_root.isEmpty(); }

public slots:
    // Asks the volume source now; emits changed when the answer differs.
    void poll();

signals:
    // The receiver came, went or moved to another root.
    void changed(const QString& root);

private:
    VolumeSource& m_volumes;
    QTimer* m_timer = nullptr;
    QString m_root;
};
