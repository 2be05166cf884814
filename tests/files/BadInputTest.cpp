/*
 * Feeds random but parser-like content to the list loaders and to ProfileText and checks that what
 * they write can be read back. The first test follows the order the files need: write the bytes,
 * convert the working copies to UTF-16, load the lists, write them out, then convert and load
 * again in a second book. Both tests use fixed seeds, so a failing round fails again on the next
 * run.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "FileFixtures.h"
#include "files/ListFileWriter.h"
#include "files/ListLoaders.h"
#include "files/ProfileText.h"
#include "files/WorkingCopy.h"
#include "support/TestFiles.h"

namespace {

// Pieces that make the parser's decisions: headers, keys, counts, line ends.
const char* const Pieces[] = {
    "[",
    "]",
    "=",
    "\r\n",
    "\n",
    "\r",
    " ",
    "\t",
    "\"",
    "'",
    "[Total]",
    "[total",
    "drmnumber=",
    "AMNUMBER = ",
    "fmnumber=",
    "favnumber=",
    "0",
    "1",
    "2.5",
    "-",
    "99999",
    "1e9",
    "nan",
    "[0DRMSchedule]",
    "[0amschedule]",
    "[1FMSchedule]",
    "[0FAVSchedule]",
    "Frequency=",
    "Programme=",
    "TYPE=FM",
    "[LAST]",
    "name=",
    "\xE4\xB8\xAD",
    "\xFF",
    "\xC3",
    "\x00",
    "[qlt update end]",
};

// Joins up to 199 pieces. About one in four is a single random byte and the rest come from Pieces,
// so headers, keys and counts meet in orders no real file would have.
QByteArray randomFile(QRandomGenerator& random) {
    QByteArray bytes;
    const int pieces = random.bounded(200);
    for (int i = 0; i < pieces; ++i) {
        if (random.bounded(4) == 0)
            bytes.append(char(random.bounded(256)));
        else {
            const char* piece = Pieces[random.bounded(int(std::size(Pieces)))];
            // The piece that is a lone zero byte has a strlen of 0, so its length is given as 1;
            // otherwise it would add nothing.
            bytes.append(piece, piece[0] ? qsizetype(strlen(piece)) : 1);
        }
    }
    return bytes;
}

}  // namespace

// Any bytes load without a crash or a hang, every list stays within the
// sixteen-bit count, and what is written from them loads again to the same counts.
TEST(BadInput, AnyBytesLoadAndWriteBackConsistently) {
    QRandomGenerator random(20261218);
    QTemporaryDir dir;
    for (int round = 0; round < 120; ++round) {
        StationBook book(dir.path());
        QByteArray list = randomFile(random), user = randomFile(random);
        // The rounds take turns: plain bytes, the same kind of content as proper UTF-16, and raw
        // bytes behind a UTF-16 mark, which may even be odd in number.
        if (round % 3 == 1) list = Utf16File(QString::fromUtf8(list));
        if (round % 3 == 2) list.prepend("\xFF\xFE");  // odd UTF-16 content
        WriteBytes(book.context().listFilePath, list);
        WriteBytes(book.context().userFilePath, user);
        ASSERT_EQ(ConvertWorkingCopyToUtf16(book.context().listFilePath), std::nullopt) << round;
        ASSERT_EQ(ConvertWorkingCopyToUtf16(book.context().userFilePath), std::nullopt) << round;
        LoadAllLists(book);
        // Counts in the file are not to be believed: Pieces holds 99999, which can land right
        // after a key such as drmnumber=.
        for (ListKind kind : AllListKinds) ASSERT_LE(book.list(kind).count(), 32767) << round;

        ASSERT_TRUE(WriteListFiles(book).isEmpty()) << round;
        // Opened on the same folder, so it reads the files just written.
        StationBook again(dir.path());
        ASSERT_EQ(ConvertWorkingCopyToUtf16(again.context().listFilePath), std::nullopt);
        ASSERT_EQ(ConvertWorkingCopyToUtf16(again.context().userFilePath), std::nullopt);
        LoadAllLists(again);
        for (ListKind kind : AllListKinds)
            ASSERT_EQ(again.list(kind).count(), book.list(kind).count())
                << round << " list " << int(kind);
    }
}

// Whatever the text, a key written is the key read back.
TEST(BadInput, EveryWrittenKeyReadsBack) {
    QRandomGenerator random(7);
    const QString sections[] = {"A", "b", "Total", "0DRMSchedule", " c ", "[x"};
    const QString keys[] = {"k", "K", "drmnumber", "x y", "=", "Programme"};
    for (int round = 0; round < 300; ++round) {
        ProfileText profile(QString::fromUtf8(randomFile(random)));
        // Several keys go into the same text, so later writes also meet sections and keys that
        // earlier ones added.
        for (int i = 0; i < 6; ++i) {
            const QString& section = sections[random.bounded(int(std::size(sections)))];
            const QString& key = keys[random.bounded(int(std::size(keys)))];
            // A bracket in a section or an equals sign in a key would change how the line is
            // parsed. The padded section name " c " is not skipped and must read back.
            if (section.contains('[') || key.contains('=')) continue;  // not writable names
            const QString value = QString::number(random.bounded(1000)) + " v";
            profile.setValue(section, key, value);
            ASSERT_EQ(profile.value(section, key), value)
                << round << " " << section.toStdString() << "/" << key.toStdString() << "\n"
                << profile.text().toStdString();
        }
    }
}
