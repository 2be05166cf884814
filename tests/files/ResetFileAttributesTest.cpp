/*
 * Checks ResetFileAttributes on a real file in a temporary folder: a file left read-only regains
 * the owner's write permission with its bytes unchanged, and a path with no file behind it stays
 * empty.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/ResetFileAttributes.h"
#include "support/TestFiles.h"

TEST(ResetFileAttributes, MakesAReadOnlyFileWritableAndKeepsItsBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    WriteBytes(path, "data");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    ResetFileAttributes(path);
    // Flags are tested one by one because the full set may hold others too.
    const QFileDevice::Permissions p = QFile::permissions(path);
    EXPECT_TRUE(p & QFileDevice::WriteOwner);
    EXPECT_TRUE(p & QFileDevice::ReadOwner);
    EXPECT_TRUE(p & QFileDevice::ReadOther);  // what was allowed stays allowed
    EXPECT_EQ(ReadBytes(path), "data");
}

TEST(ResetFileAttributes, AMissingFileStaysMissing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("none.ini");
    ResetFileAttributes(path);
    EXPECT_FALSE(QFile::exists(path));
}
