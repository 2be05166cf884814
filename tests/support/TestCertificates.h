#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

// A throwaway certificate authority and server certificates, made with
// openssl in a temporary folder the first time they are asked for, for the
// HTTPS tests: nothing of it is kept in the tree.
class TestCertificates {
public:
    enum class Server {
        Good,       // for 127.0.0.1, signed by the authority
        Expired,    // the same, expired
        WrongHost,  // for another host name, signed by the authority
    };

    // The certificates of this run; ok() false (with error()) when openssl failed.
    static const TestCertificates& shared();

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

    // What a local HTTPS server presents.
    QSslConfiguration server(Server which) const;
    // A client's configuration that trusts the authority alone.
    QSslConfiguration clientTrustingAuthority() const;

private:
    TestCertificates();

    QString m_folder;
    QString m_error;
};
