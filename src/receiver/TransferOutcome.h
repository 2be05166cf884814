#pragma once

#include <QStringList>

#include "files/FileFailure.h"

// How Load From Receiver or Save To Receiver ended. The command layer turns
// it into the message the user sees.
struct TransferOutcome {
    enum class Kind {
        Done,
        NoReceiver,             // no volume of the receiver's size
        MissingFile,            // file.path: the receiver's file that is not there
        WorkingCopyNotWritten,  // file: the save stopped before the receiver
        Failed,                 // file: a copy on the way failed
        SeveralReceivers,       // roots: more than one volume of the receiver's size, none chosen
    };
    Kind kind = Kind::Done;
    FileFailure file;
    QStringList roots = {};

    bool done() const { return kind == Kind::Done; }

    static TransferOutcome noReceiver() { return {Kind::NoReceiver, {}}; }
    static TransferOutcome missingFile(const QString& path) {
        return {Kind::MissingFile, {path, {}}};
    }
    static TransferOutcome failed(const FileFailure& failure) { return {Kind::Failed, failure}; }
    static TransferOutcome severalReceivers(const QStringList& roots) {
        return {Kind::SeveralReceivers, {}, roots};
    }
};
