#pragma once

#include <QDateTime>
#include <QStringList>
#include <memory>

#include "files/ListFileWriter.h"

class StationBook;

// Start-up's work on the working copies: each one present is made writable,
// and kept aside first when it cannot be read as its kind of file (nothing is
// ever overwritten that could not be read); each one missing is created
// holding EF BB BF 20; every one that exists is then converted to UTF-16LE for
// the loaders. List.ini first, then User.ini. A copy that cannot be created
// stays absent, and its lists empty.
// A large copy is written while its text is parsed: LoadWorkingCopies waits for
// the write before it returns (and so does the last PreparedCopies holding it).
struct ConversionWrites;
struct PreparedCopies {
    QStringList notices;  // what the user must be told: one text per copy kept aside
    // Copies left alone because a FIFO, device or socket stands where they
    // should be (or where their links lead), and what it is.
    QVector<FileFailure> refused;
    // The converted bytes of each copy, for the loaders to parse in memory; empty
    // when a copy was not converted (the loaders then read it).
    QByteArray list;
    QByteArray user;
    std::shared_ptr<ConversionWrites> writes;
};
PreparedCopies PrepareWorkingCopies(const StationBook& book,
                                    const QDateTime& nowUtc = QDateTime::currentDateTimeUtc());

// Steps after the preparation: the four loaders, in their order, over the
// converted texts (or the files, for a copy that was not converted). When a
// write of a converted copy failed, the copy on disk is as it was, and the
// lists are loaded again as the loaders read the files.
void LoadWorkingCopies(StationBook& book, const PreparedCopies& prepared);
// The same in two steps, so a window can show the lists while the writes of
// large copies finish: the lists from the converted texts at once; then, once
// the writes are done, again from the files when one of them failed. Settling
// twice does nothing; true when the lists were loaded again.
void LoadPreparedCopies(StationBook& book, const PreparedCopies& prepared);
bool SettleWorkingCopies(StationBook& book, const PreparedCopies& prepared);
// Whether writes are still to be settled.
bool WorkingCopiesUnsettled(const PreparedCopies& prepared);

// The lists of the working copies as start-up would load them, read without
// changing any file, for a reader beside a running program. A missing copy
// leaves its lists empty; one that cannot be read, or is not a list file of its
// kind, is returned as a failure and leaves them empty too.
QVector<FileFailure> ReadWorkingCopies(StationBook& book);

// Names of the files the writer replaces in the program folder, whose
// temporaries a killed run may leave there.
QStringList ReplacedFileNames(const StationBook& book);

// The shutdown write: both working copies regenerated from the lists, then
// User.ini made writable again.
QVector<FileFailure> SaveWorkingCopies(const StationBook& book);

// The message box text for a failed shutdown write, naming every file not
// written and why.
QString SaveFailureText(const QVector<FileFailure>& failures);
