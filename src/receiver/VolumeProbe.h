#pragma once

#include <QByteArray>
#include <QVector>
#include <chrono>

// What one volume said when asked for its size.
struct VolumeSpace {
    enum class State { Answered, Failed, Silent };
    State state = State::Failed;
    qint64 bytesTotal = 0;
    qint64 bytesAvailable = 0;
};

// A healthy volume answers in microseconds; one that has not answered in this
// time is taken as hung.
inline constexpr std::chrono::milliseconds VolumeAnswerLimit{500};

// Asks each root for its size, in order. The asking is done by a child
// process, because a hung network or FUSE mount can hold the caller in the
// kernel beyond any signal, and a thread held so keeps the whole program from
// ending: each root gets `limit` to answer, a silent one is given up (Silent)
// and the roots after it asked by a new child. A root given up earlier is
// not asked again while that child is still held, so a hung volume costs its
// limit once, not at every search. Safe to call from any thread.
QVector<VolumeSpace> ProbeVolumes(const QVector<QByteArray>& roots,
                                  std::chrono::milliseconds limit = VolumeAnswerLimit);
