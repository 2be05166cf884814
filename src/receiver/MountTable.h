#pragma once

#include <QByteArray>
#include <QVector>

// The mount points of a mount table in /proc/self/mountinfo's form, in the
// table's order, each once (a point mounted over counts once), without the
// kernel's own file systems (/proc, /sys, /dev and the like) and without
// automount points, which asking would mount.
QVector<QByteArray> MountPoints(const QByteArray& mountInfo);

// This process's mount table as the kernel gives it; empty when unreadable.
QByteArray ReadMountTable();
