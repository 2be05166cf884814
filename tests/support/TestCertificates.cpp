/*
 * Runs the openssl command line to make a short-lived authority and three server certificates,
 * then wraps them as Qt TLS configurations for the two ends of a test connection. The work is done
 * once per process, when shared() is first called. The order of the steps matters, as each reads
 * files written by earlier ones: authority, then requests, then signed certificates. A failing
 * command sets the error text, which makes the later commands return at once, so ask ok() before
 * using a configuration.
 */
#include "support/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QTemporaryDir>

namespace {

QString fileFor(TestCertificates::Server which) {
    switch (which) {
        case TestCertificates::Server::Good:
            return QStringLiteral("good");
        case TestCertificates::Server::Expired:
            return QStringLiteral("expired");
        case TestCertificates::Server::WrongHost:
            return QStringLiteral("wronghost");
    }
    return {};
}

// A file that can't be opened gives an empty array, from which Qt builds a null certificate or
// key, so the failure shows only later, in the handshake.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

const TestCertificates& TestCertificates::shared() {
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates() {
    // Static, so the folder outlives the constructor and its files can be read until the process
    // ends; the object keeps just the path.
    static QTemporaryDir folder;
    m_folder = folder.path();
    const auto run = [this](const QStringList& arguments) {
        if (!m_error.isEmpty()) return;
        QProcess openssl;
        openssl.setWorkingDirectory(m_folder);
        openssl.start(QStringLiteral("openssl"), arguments);
        // waitForFinished also returns false when the program could not be started, so a machine
        // without openssl gets an error here too, though with no output after the colon.
        if (!openssl.waitForFinished(60'000) || openssl.exitStatus() != QProcess::NormalExit ||
            openssl.exitCode() != 0)
            m_error = QStringLiteral("openssl %1: %2")
                          .arg(arguments.join(QLatin1Char(' ')),
                               QString::fromLocal8Bit(openssl.readAllStandardError()));
    };
    // The -nodes option leaves the private key unencrypted, so openssl asks for no passphrase and
    // QSslKey can load the file without one.
    const QStringList ecKey = {
        QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey +
        QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                    QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-subj"), QStringLiteral("/CN=Tunebook Test Authority"),
                    QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                    QStringLiteral("-addext"),
                    QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
    // This makes the one key that all three server certificates share, which is why server() loads
    // the same key file whichever is asked for.
    run(QStringList{QStringLiteral("req")} + ecKey +
        QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                    QStringLiteral("server.csr"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=127.0.0.1")});
    // The same key under another name, for the certificate of another host.
    run({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-key"),
         QStringLiteral("server.key"), QStringLiteral("-out"), QStringLiteral("other.csr"),
         QStringLiteral("-subj"), QStringLiteral("/CN=other.example")});
    const struct {
        const char* name;
        const char* request;
        const char* altName;
        const char* days;  // -1: its end lies before its start, so it has expired
    } leaves[] = {{"good", "server.csr", "IP:127.0.0.1", "2"},
                  {"expired", "server.csr", "IP:127.0.0.1", "-1"},
                  {"wronghost", "other.csr", "DNS:other.example", "2"}};
    // The certificates get serials 2, 3 and 4, because two from the same issuer must not share
    // one.
    int serial = 2;
    for (const auto& leaf : leaves) {
        const QString name = QString::fromLatin1(leaf.name);
        QFile ext(QDir(m_folder).filePath(name + QStringLiteral(".ext")));
        if (!ext.open(QIODevice::WriteOnly)) m_error = QStringLiteral("no extension file");
        // Clients match the host against subjectAltName, and x509 -req does not copy extensions
        // from the request by default, so the name comes from this file. For "good" the line is
        // subjectAltName=IP:127.0.0.1.
        ext.write(QByteArray("subjectAltName=") + leaf.altName + "\n");
        ext.close();
        run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
             QString::fromLatin1(leaf.request), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
             QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-set_serial"),
             QString::number(serial++), QStringLiteral("-days"), QString::fromLatin1(leaf.days),
             QStringLiteral("-extfile"), ext.fileName(), QStringLiteral("-out"),
             name + QStringLiteral(".pem")});
    }
}

QSslConfiguration TestCertificates::server(Server which) const {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QDir dir(m_folder);
    configuration.setLocalCertificate(
        QSslCertificate(readAll(dir.filePath(fileFor(which) + QStringLiteral(".pem")))));
    configuration.setPrivateKey(
        QSslKey(readAll(dir.filePath(QStringLiteral("server.key"))), QSsl::Ec));
    // The server asks the client for no certificate. The client's own check of the server is not
    // affected.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

QSslConfiguration TestCertificates::clientTrustingAuthority() const {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the default authorities instead of adding to them.
    configuration.setCaCertificates(
        {QSslCertificate(readAll(QDir(m_folder).filePath(QStringLiteral("ca.pem"))))});
    return configuration;
}
