#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "model/StationBook.h"

// The list files the benchmarks load: N records in each list (DRM, AM and FM in
// List.ini, the favourites in User.ini), written by the program's own writer, so
// UTF-8 without mark and CR LF. Programme names repeat as in real lists (about
// one distinct name in six) and mix Latin with accents, Cyrillic and CJK.
void FillCorpusBook(StationBook& book, int records);

struct ListFileCorpus {
    QTemporaryDir dir;
    QString listPath, userPath;
    QByteArray listUtf8, userUtf8;

    qsizetype utf8Size() const { return listUtf8.size() + userUtf8.size(); }
    // Puts both UTF-8 files in place again (the start-up path converts them).
    void putUtf8Copies() const;
};

// Made once per size and kept for the run.
const ListFileCorpus& CorpusOf(int records);

// The programme names of a list of that size, as the corpus uses them.
QString CorpusName(int index, int records);
