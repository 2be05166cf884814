#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QVector>
#include <memory>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the download tests. Each request is
// answered from a table of targets (path and query as sent); anything else gets
// 404. Connections stay open between requests unless the body has no length.
// Given a TLS configuration (a certificate and its key), it speaks HTTPS.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool sendLength = true;  // false: the body ends when the connection closes
        bool silent = false;     // accept the request and never answer
        int delayMs = 0;         // answer this late
        int trickleMs = 0;       // send the body one byte at a time, this far apart
    };
    struct Request {
        QByteArray method;
        QByteArray target;
        QMap<QByteArray, QByteArray> headers;  // names in lower case
    };

    LocalHttpServer();
    explicit LocalHttpServer(const QSslConfiguration& tls);

    quint16 port() const { return m_server->serverPort(); }
    QString url(const QString& target) const;
    void route(const QByteArray& target, Response response) { m_routes[target] = response; }

    QVector<Request> requests;

private:
    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Response& response);

    void listen();

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QMap<QByteArray, Response> m_routes;
};
