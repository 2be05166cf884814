// A child process for the kill test: writes the working copies (and saves them
// to a folder standing in for the receiver) over and over, alternating between
// two versions of the lists, until it is killed.
//
//   ListWriterChild once <A|B> <program folder> [<receiver folder>]
//   ListWriterChild loop <program folder> [<receiver folder>]
//
// "loop" prints "cycle <n>" after each version written in full.
#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "files/ListFileWriter.h"
#include "model/StationBook.h"

namespace {

void fill(StationBook& book, bool second) {
    for (const ListKind kind : AllListKinds) book.list(kind).removeAll();
    // The two versions differ in length and in every record, so a file cut
    // short or mixed from both shows.
    const int records = second ? 60 : 3;
    const QString tag = second ? QStringLiteral("B") : QStringLiteral("A");
    for (int i = 0; i < records; ++i) {
        const QString n = QString::number(i);
        book.list(ListKind::DRM).append(StationRecord(tag + QStringLiteral(" 中国国际广播电台 ") + n,
                                                      QString::number(3955 + i),
                                                      QStringLiteral("06:00-07:00"),
                                                      QStringLiteral("Europe ") + tag));
        book.list(ListKind::AM).append(
            StationRecord(tag + QStringLiteral(" AM ") + n, QString::number(522 + i), QStringLiteral("MW")));
        book.list(ListKind::FM).append(StationRecord(tag + QStringLiteral(" FM ") + n,
                                                     QStringLiteral("88.") + QString::number(i % 10),
                                                     QStringLiteral("VHF")));
        book.list(ListKind::Favourite)
            .append(StationRecord(tag + QStringLiteral(" Fav ") + n, QStringLiteral("603  kHz"),
                                  QStringLiteral("AM")));
    }
    book.context().LastName = tag + QStringLiteral(" last");
}

bool writeVersion(StationBook& book, bool second) {
    fill(book, second);
    const ListWriteResult result = WriteListFiles(book);
    if (!result.ok) {
        std::fprintf(stderr, "WriteListFiles failed: %s\n", qPrintable(result.reason));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QStringLiteral("once")) {
        StationBook book(args[3]);
        return writeVersion(book, args[2] == QStringLiteral("B")) ? 0 : 1;
    }
    if (args.size() >= 3 && args[1] == QStringLiteral("loop")) {
        StationBook book(args[2]);
        for (long cycle = 1;; ++cycle) {
            if (!writeVersion(book, cycle % 2 == 0)) return 1;
            std::printf("cycle %ld\n", cycle);
            std::fflush(stdout);
        }
    }
    std::fprintf(stderr, "usage: ListWriterChild once <A|B> <folder> [<receiver>] | loop <folder> [<receiver>]\n");
    return 2;
}
