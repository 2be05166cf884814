#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// A stand-in for the desktop's notification service, registered on a test's
// own bus: it records what it is sent and answers as the service does.
class StandInNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Sent {
        QString app;
        QString icon;
        QString summary;
        QString body;
        int timeout;
    };
    QVector<Sent> sent;

public slots:
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout) {
        Q_UNUSED(replaces);
        Q_UNUSED(actions);
        Q_UNUSED(hints);
        sent.append({app, icon, summary, body, timeout});
        return uint(sent.size());
    }
};
