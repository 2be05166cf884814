// A child process for the kill test: writes the working copies (and, given a
// folder standing in for the receiver, saves them to it with Save To Receiver)
// over and over, alternating between two versions of the lists, until killed.
//
//   ListWriterChild once <A|B> <program folder> [<receiver folder>]
//   ListWriterChild loop <program folder> [<receiver folder>]
//
// "loop" prints "cycle <n>" after each version written in full.
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "commands/ListCommands.h"
#include "commands/ListWindow.h"
#include "commands/MessagePresenter.h"
#include "files/ListFileWriter.h"
#include "model/StationBook.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverLink.h"
#include "receiver/VolumeSource.h"

namespace {

void fill(StationBook& book, bool second) {
    for (const ListKind kind : AllListKinds) book.list(kind).removeAll();
    // The two versions differ in length and in every record, so a file cut
    // short or mixed from both shows.
    const int records = second ? 60 : 3;
    const QString tag = second ? QStringLiteral("B") : QStringLiteral("A");
    for (int i = 0; i < records; ++i) {
        const QString n = QString::number(i);
        book.list(ListKind::DRM)
            .append(StationRecord(tag + QStringLiteral(" 中国国际广播电台 ") + n,
                                  QString::number(3955 + i), QStringLiteral("06:00-07:00"),
                                  QStringLiteral("Europe ") + tag));
        book.list(ListKind::AM)
            .append(StationRecord(tag + QStringLiteral(" AM ") + n, QString::number(522 + i),
                                  QStringLiteral("MW")));
        book.list(ListKind::FM)
            .append(StationRecord(tag + QStringLiteral(" FM ") + n,
                                  QStringLiteral("88.") + QString::number(i % 10),
                                  QStringLiteral("VHF")));
        book.list(ListKind::Favourite)
            .append(StationRecord(tag + QStringLiteral(" Fav ") + n, QStringLiteral("603  kHz"),
                                  QStringLiteral("AM")));
    }
    book.context().lastName = tag + QStringLiteral(" last");
}

// The receiver is a plain folder presented as a volume of its capacity.
class FolderVolume : public VolumeSource {
public:
    explicit FolderVolume(QString root) : m_root(std::move(root)) {}
    QVector<MountedVolume> volumes() const override { return {{m_root, 1022976, true, true}}; }
    qint64 bytesAvailable(const QString&) const override { return 900000; }

private:
    QString m_root;
};

class NoWindow : public ListWindow {
public:
    int currentPage() const override { return 0; }
    void showListTotal() override {}
    void showHint(const QString&) override {}
    QVector<int> selectedRows(ListKind) const override { return {}; }
    int currentRow(ListKind) const override { return -1; }
    void focusList(ListKind) override {}
};

// Writes one version: the working copies alone, or through Save To Receiver
// when there is a receiver.
class Writer {
public:
    Writer(const QString& folder, const QString& receiver) : m_book(folder) {
        if (receiver.isEmpty()) return;
        m_volume = std::make_unique<FolderVolume>(receiver);
        m_link = std::make_unique<ReceiverLink>(*m_volume, m_files);
    }

    bool write(bool second) {
        fill(m_book, second);
        if (m_link) {
            NoWindow window;
            // A failure shows a box, which ends us.
            ListCommands(m_book, window, m_boxes, *m_link, {}).saveToReceiver();
            return true;
        }
        const QVector<FileFailure> failures = WriteListFiles(m_book);
        for (const FileFailure& failure : failures)
            std::fprintf(stderr, "WriteListFiles failed: %s\n", qPrintable(failure.reason));
        return failures.isEmpty();
    }

private:
    StationBook m_book;
    CallbackPresenter m_boxes{[](const MessageRequest& request) -> MessageAnswer {
        std::fprintf(stderr, "box: %s\n", qPrintable(request.text));
        std::exit(3);
    }};
    LocalFileStore m_files;
    std::unique_ptr<FolderVolume> m_volume;
    std::unique_ptr<ReceiverLink> m_link;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QStringLiteral("once")) {
        Writer writer(args[3], args.value(4));
        return writer.write(args[2] == QStringLiteral("B")) ? 0 : 1;
    }
    if (args.size() >= 3 && args[1] == QStringLiteral("loop")) {
        Writer writer(args[2], args.value(3));
        for (long cycle = 1;; ++cycle) {
            if (!writer.write(cycle % 2 == 0)) return 1;
            std::printf("cycle %ld\n", cycle);
            std::fflush(stdout);
        }
    }
    std::fprintf(
        stderr,
        "usage: ListWriterChild once <A|B> <folder> [<receiver>] | loop <folder> [<receiver>]\n");
    return 2;
}
