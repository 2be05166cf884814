// A schedule service that never stops talking: lines without end, over a
// connection that is never closed. The download must give up at its size
// limit, within bounded time and memory, and the sync must leave the DRM list
// as it was.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "model/StationBook.h"
#include "schedule/network/HttpScheduleFetcher.h"
#include "schedule/network/SyncFromInternet.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/ResourceBounds.h"
#include "support/TestCommands.h"
#include "support/TestFiles.h"

using namespace std::chrono_literals;

namespace {

// Streams a reply body forever, writing more whenever the socket has taken
// what was written, so the server itself never buffers without bound.
class EndlessServer : public QObject {
public:
    // Neither form gives the client a length in advance. A close-delimited body ends when the
    // connection closes and a chunked one at a zero-size chunk, and the server produces neither,
    // so the client can stop only by its own limit.
    enum class Framing { CloseDelimited, Chunked };

    // The server lives in the test's thread, so its handlers run only while that thread processes
    // events, as it does while the sync waits for the download. Listening without a port number
    // lets the system pick a free one, which url() then reports.
    EndlessServer(QByteArray line, Framing framing) : m_line(std::move(line)), m_framing(framing) {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) serve(socket);
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    QString url() const {
        return QStringLiteral("http://127.0.0.1:%1/schedule").arg(m_server.serverPort());
    }
    qint64 bodyBytesSent() const { return m_sent; }
    bool clientHungUp() const { return m_hungUp; }

private:
    void serve(QTcpSocket* socket) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A request can arrive in several parts, so they are gathered until the blank line
            // that ends the headers. The flag is shared by all connections: one server object
            // starts one reply, and each case builds its own.
            m_request += socket->readAll();
            if (m_answering || !m_request.contains("\r\n\r\n")) return;
            m_answering = true;
            QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";
            head += m_framing == Framing::Chunked ? "Transfer-Encoding: chunked\r\n\r\n"
                                                  : "Connection: close\r\n\r\n";
            socket->write(head);
            feed(socket);
        });
        // This keeps the stream going: each time the socket has passed some bytes on, feed() tops
        // the buffer up again.
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { feed(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            m_hungUp = true;
            socket->deleteLater();
        });
    }

    // Fills the socket's buffer to at least 256 KiB and returns. A piece is the line repeated up
    // to at least 32 KiB: 32768 times for a bare newline, 32 times for the 1024-byte line.
    // Chunked, such a piece gets the size line "8000" and two line ends, 32776 bytes in all. Once
    // the client has gone, the state check ends the feeding.
    void feed(QTcpSocket* socket) {
        if (!m_answering || socket->state() != QAbstractSocket::ConnectedState) return;
        while (socket->bytesToWrite() < 256 * 1024) {
            QByteArray piece;
            while (piece.size() < 32 * 1024) piece += m_line;
            if (m_framing == Framing::Chunked)
                piece = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
            socket->write(piece);
            m_sent += piece.size();
        }
    }

    QTcpServer m_server;
    QByteArray m_line;
    Framing m_framing;
    QByteArray m_request;
    bool m_answering = false;
    // Counts bytes handed to the socket, chunk framing included, so it can run ahead of what the
    // client has read.
    qint64 m_sent = 0;
    bool m_hungUp = false;
};

struct EndlessCase {
    const char* name;
    QByteArray line;  // repeated without end
    EndlessServer::Framing framing;
};

TEST(EndlessScheduleReply, StopsAtTheSizeLimitAndLeavesTheListAlone) {
    const QByteArray record =
        "StartStopTimeUTC=0600-0700\r\nDays=1234567\r\nFrequency=3995\r\nTarget=Europe\r\n"
        "Language=English\r\nProgramme=Endless\r\nPower=1\r\nSite=x\r\nAzimuth=0\r\n";
    const EndlessCase cases[] = {
        {"records, connection never closed", "[DRMSchedule]\r\n" + record,
         EndlessServer::Framing::CloseDelimited},
        {"records, chunks without a last one", "[DRMSchedule]\r\n" + record,
         EndlessServer::Framing::Chunked},
        {"one line that never ends", QByteArray(1024, 'x'), EndlessServer::Framing::CloseDelimited},
        {"empty lines", QByteArray("\n"), EndlessServer::Framing::Chunked},
    };
    for (const EndlessCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Deadline deadline(120s, "an endless schedule reply");
        // Without the reset, the peak of an earlier case would hide the growth of this one.
        ResetPeakResident();
        const long residentBefore = PeakResidentMiB();

        // Declared before the fetcher and kept until the end of the case, because the last checks
        // still ask it what it sent and whether the client left.
        EndlessServer server(c.line, c.framing);
        QTemporaryDir dir;
        WriteBytes(dir.filePath(QStringLiteral("config.ini")), server.url().toLatin1() + "\r\n");
        StationBook book(dir.path());
        const StationRecord old(QStringLiteral("Old"), QStringLiteral("3995"),
                                QStringLiteral("06:00-07:00"), QStringLiteral("Europe"));
        book.list(ListKind::DRM).append(old);
        FakeListWindow window(book);
        MessageRecorder boxes;
        HttpScheduleFetcher fetcher;

        TestCommands(book, window, BorrowFetcher(fetcher)).syncFromInternet();

        // Stops the case here if no box came up, since the next line reads the last one.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.lastText(), QStringLiteral("Download failed,Please check the network"));
        ASSERT_EQ(book.list(ListKind::DRM).count(), 1);
        EXPECT_EQ(book.list(ListKind::DRM).record(0), old);
        // Data that arrived before the limit must not be left behind as a schedule file.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("DRMSchedule.ini"))));
        EXPECT_EQ(window.statusText(), QStringLiteral("Total Number Of DRM List: 1"));
        // The server really was still sending when the client gave up.
        EXPECT_GT(server.bodyBytesSent(), HttpScheduleFetcher::DefaultMaxBytes);
        // The server learns of the hang-up through an event in this same thread, so the test has
        // to keep processing events for it, here for up to ten seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.clientHungUp(); }, 10000))
            << "the connection was left open";
        // A few times the 4 MiB limit at most, nowhere near what an endless
        // body would take.
        EXPECT_LT(PeakResidentMiB() - residentBefore, 256);
    }
}

}  // namespace
