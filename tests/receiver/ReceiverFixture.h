#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include "FakeVolumeSource.h"
#include "FaultyFileStore.h"
#include "commands/ListCommands.h"
#include "model/StationBook.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/ReceiverLink.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"

using Records = QVector<StationRecord>;

// A program folder and a receiver folder in one temporary folder; the receiver
// is presented as a volume of its capacity beside a large system disk.
class ReceiverFixture : public ::testing::Test {
protected:
    void SetUp() override;

    QString receiverRoot() const { return m_receiver + QLatin1Char('/'); }
    QString onReceiver(const QString& name) const { return receiverRoot() + name; }
    void putFixtureOnReceiver(const QString& fixture, const QString& name);
    void disconnectReceiver() { volumes.presented.clear(); }

    // Fills the lists and makes the working copies as start-up leaves them.
    void startWith(const Records& drm, const Records& am, const Records& fm, const Records& fav);
    QVector<Records> allRecords() const;
    QMap<QString, QByteArray> filesIn(const QString& folder) const;
    QMap<QString, QByteArray> workingCopies() const;

    QTemporaryDir m_temp;
    QString m_program;
    QString m_receiver;
    FakeVolumeSource volumes;
    FaultyFileStore files;
    StationBook book;
    FakeListWindow window{book};
    MessageRecorder messages;
    ReceiverLink link{volumes, files};
};

// What the fixture files on the receiver hold.
Records ReceiverDrm();
Records ReceiverFm();
Records ReceiverFavourites();
