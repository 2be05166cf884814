/*
 * Runs a small HTTP or HTTPS server on the local host for tests. Accepted sockets feed serve,
 * which cuts the incoming bytes into request heads, records them and looks up the prepared
 * response by target; answer then writes it at once, late or byte by byte. It works through
 * signals, so an event loop must run for requests to be answered.
 */
#include "support/LocalHttpServer.h"

#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

LocalHttpServer::LocalHttpServer() : m_server(std::make_unique<QTcpServer>()) { listen(); }

LocalHttpServer::LocalHttpServer(const QSslConfiguration& tls) : m_tls(true) {
    // Held as QSslServer until the configuration is set, which the base class has no call for.
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    m_server = std::move(server);
    listen();
}

void LocalHttpServer::listen() {
    // Port 0 lets the system pick a free port, so servers running side by side do not collide.
    m_server->listen(QHostAddress::LocalHost, 0);
    const auto accept = [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    };
    // A TLS connection is pending only once its handshake is done.
    if (m_tls)
        connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, accept);
    else
        connect(m_server.get(), &QTcpServer::newConnection, this, accept);
}

QString LocalHttpServer::url(const QString& target) const {
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port())
        .arg(target);
}

void LocalHttpServer::serve(QTcpSocket* socket) {
    // Requests on one connection come one after another (no pipelining), so each
    // complete head is answered as it arrives.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    for (qsizetype end; (end = buffer.indexOf("\r\n\r\n")) >= 0;) {
        // The lines still end in a carriage return, which trimmed removes below.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.remove(0, end + 4);
        Request request;
        // "GET /list HTTP/1.1" gives the method GET and the target /list; value yields an empty
        // text where a part is missing.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // Names are stored in lower case, so lookups must use that too; a repeated header
            // keeps its last value.
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] =
                    lines[i].mid(colon + 1).trimmed();
        }
        // Recorded before the answer is chosen, so silent and unknown targets show up as well.
        requests.append(request);

        Response response;
        if (m_routes.contains(request.target)) {
            response = m_routes.value(request.target);
        } else {
            response.status = 404;
            response.body = "not found";
        }
        // The connection stays open without an answer, leaving the client to its own timeout.
        if (response.silent) continue;
        if (response.delayMs > 0)
            QTimer::singleShot(response.delayMs, socket,
                               [this, socket, response] { answer(socket, response); });
        else
            answer(socket, response);
    }
    // Keeps an incomplete head until the next readyRead brings the rest.
    socket->setProperty("buffer", buffer);
}

void LocalHttpServer::answer(QTcpSocket* socket, const Response& response) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    // Without a length the client can find the end of the body only by the close.
    if (response.sendLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    // Closing right after an answer can reset the connection under a client
    // that already sent its next request, so the connection stays open unless
    // the close is what ends the body.
    head += response.sendLength ? "\r\n" : "Connection: close\r\n\r\n";
    socket->write(head);
    if (response.trickleMs <= 0) {
        socket->write(response.body);
        if (!response.sendLength) socket->disconnectFromHost();
        return;
    }
    // As a child of the socket the timer goes away with the connection.
    auto* timer = new QTimer(socket);
    // Shared because a captured plain number could not be changed inside the lambda.
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket,
            [socket, timer, sent, body = response.body, sendLength = response.sendLength] {
                // One byte for each tick: three bytes at 100 ms go out at about 100, 200 and 300
                // ms, and the tick at 400 stops the timer.
                if (*sent < body.size()) {
                    socket->write(body.mid((*sent)++, 1));
                    return;
                }
                timer->stop();
                if (!sendLength) socket->disconnectFromHost();
            });
    timer->start(response.trickleMs);
}
