/*
 * Turns a due reminder into a D-Bus Notify call and returns before the answer comes. A missing
 * connection and an error reply both end in fail(), which emits unavailable for the first of them
 * and swallows the rest.
 */
#include "widgets/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "commands/ReminderTexts.h"

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {}

void DesktopNotifier::notify(const DueReminder& due) {
    if (!m_bus) m_bus = QDBusConnection::sessionBus();
    if (!m_bus->isConnected()) {
        fail(m_bus->lastError().message().isEmpty() ? tr("no session bus")
                                                    : m_bus->lastError().message());
        return;
    }
    // The service matches arguments by type and order, hence 0u for the unsigned replaces_id (0
    // replaces nothing) and a signed -1, which leaves the expiry to the service.
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout
    call << QStringLiteral("Tunebook") << 0u << QStringLiteral("tunebook") << ReminderTitle(due)
         << ReminderBody(due) << QStringList() << QVariantMap() << -1;
    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) fail(reply.error().message());
        // Deleted later because the watcher is still emitting finished here.
        w->deleteLater();
    });
}

void DesktopNotifier::fail(const QString& reason) {
    if (m_failed) return;
    // Set before the emit, so a slot that leads back here cannot signal twice; nothing resets it.
    m_failed = true;
    emit unavailable(reason);
}
