#include "receiver/ReceiverWatch.h"

#include <QTimer>

#include "receiver/FindReceiverDisk.h"

ReceiverWatch::ReceiverWatch(VolumeSource& volumes, QObject* parent)
    : QObject(parent), m_volumes(volumes) {
    m_timer = new QTimer(this);
    m_timer->setInterval(PollInterval);
    connect(m_timer, &QTimer::timeout, this, &ReceiverWatch::poll);
    m_timer->start();
    poll();
}

void ReceiverWatch::poll() {
    const QString found = FindReceiverDisk(m_volumes);
    const QString root = IsReceiverAbsent(found) ? QString() : found;
    if (root == m_root) return;
    m_root = root;
    emit changed(m_root);
}
