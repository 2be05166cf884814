#pragma once

#include <QString>

// Why a transfer stopped: the file it could not read or write, and the reason.
struct TransferFailure {
    QString path;
    QString reason;
};

// How Load From Receiver or Save To Receiver ended. The command layer turns
// it into the message the user sees.
struct TransferOutcome {
    enum class Kind {
        Done,
        NoReceiver,             // no volume of the receiver's size
        MissingFile,            // path: the receiver's file that is not there
        WorkingCopyNotWritten,  // path, reason: the save stopped before the receiver
        Failed,                 // path, reason: a copy on the way failed
    };
    Kind kind = Kind::Done;
    QString path;
    QString reason;

    bool done() const { return kind == Kind::Done; }

    static TransferOutcome noReceiver() { return {Kind::NoReceiver, {}, {}}; }
    static TransferOutcome missingFile(const QString& path) { return {Kind::MissingFile, path, {}}; }
    static TransferOutcome failed(const TransferFailure& failure) {
        return {Kind::Failed, failure.path, failure.reason};
    }
};
