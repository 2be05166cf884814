#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// Far larger than the receiver's disk, and than the largest lists the program
// writes: a larger file is refused unread.
inline constexpr qint64 MaxCheckedFileBytes = 64 * 1024 * 1024;

// One thing wrong in a list file, where it is and why.
struct ListFileProblem {
    QString file;     // the path as given
    QString section;  // "Total", "3DRMSchedule"; empty for the file as a whole
    QString key;      // empty when the problem is the section's or the file's
    QString value;    // the value as the file holds it
    QString problem;  // what is wrong, as a sentence
    int line = 0;     // from 1 for bytes that are no text on that line; else 0
};

// Reads a List.ini and a User.ini as the loaders read them and reports, list
// by list: a file that cannot be read or is no list file of its kind, a count
// that is no whole number, a record section the count names that is missing,
// a section past the count (never loaded), a list longer than the program
// takes (once), and each record the program's
// rules refuse (the rules of a row imported into that list, which take
// everything the program itself puts in a list). A missing file is reported
// too: the receiver always holds both.
QVector<ListFileProblem> CheckListFiles(const QString& listPath, const QString& userPath);
