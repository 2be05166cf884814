/*
 * Holds the rules a source must meet and the text keys of its kind. SourceRefusal runs its checks
 * in a fixed order and returns the first failure, so the user sees one reason at a time. The same
 * rules apply when the sources file is parsed, where a refused section is left out, so tightening
 * one here drops sources already saved.
 */
#include "schedule/network/ScheduleSource.h"

#include <QCoreApplication>
#include <QUrl>

QString SourceKindKey(ScheduleSource::Kind kind) {
    return kind == ScheduleSource::Kind::Drm ? QStringLiteral("drm") : QStringLiteral("shortwave");
}

// kind is written only on success; an unknown key leaves the caller's value alone.
bool ParseSourceKind(const QString& key, ScheduleSource::Kind& kind) {
    if (key == QLatin1String("drm")) {
        kind = ScheduleSource::Kind::Drm;
        return true;
    }
    if (key == QLatin1String("shortwave")) {
        kind = ScheduleSource::Kind::Shortwave;
        return true;
    }
    return false;
}

namespace {

bool holdsControl(const QString& text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    return false;
}

}  // namespace

QString SourceRefusal(const ScheduleSource& source, const ScheduleSources& others) {
    const QString name = source.name.trimmed();
    if (name.isEmpty()) return QCoreApplication::translate("ScheduleSource", "The name is empty.");
    // A name is refused rather than mended. Brackets and line breaks matter because the name is
    // written as a [section] line.
    if (name != source.name || holdsControl(name) || name.contains(QLatin1Char('[')) ||
        name.contains(QLatin1Char(']')) || name.size() > MaxSourceNameLength)
        return QCoreApplication::translate(
                   "ScheduleSource",
                   "The name must be one line of at most %1 characters, without [ or ] and "
                   "without spaces at either end.")
            .arg(MaxSourceNameLength);
    for (const ScheduleSource& other : others)
        if (other.name.compare(name, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("ScheduleSource",
                                               "There is a source named %1 already.")
                .arg(other.name);
    // The placeholder stands for a name of letters and digits.
    QString concrete = source.address;
    // Strict parsing rejects raw braces, so a sample season takes their place for the check.
    concrete.replace(QStringLiteral("{season}"), QStringLiteral("a26"));
    const QUrl url(concrete, QUrl::StrictMode);
    const bool web = source.address.startsWith(QLatin1String("http://")) ||
                     source.address.startsWith(QLatin1String("https://"));
    if (!web || !url.isValid() || url.host().isEmpty() || holdsControl(source.address))
        return QCoreApplication::translate(
            "ScheduleSource", "The address must begin with http:// or https:// and name a host.");
    // ReadSyncAddress uses a DRM address as it stands, with no season filled in.
    if (source.kind == ScheduleSource::Kind::Drm &&
        source.address.contains(QStringLiteral("{season}")))
        return QCoreApplication::translate(
            "ScheduleSource", "Only a shortwave schedule's address may hold {season}.");
    return {};
}

// The pointer leads into the caller's list and is good only while that list lives unchanged.
const ScheduleSource* FirstEnabledDrmSource(const ScheduleSources& sources) {
    for (const ScheduleSource& source : sources)
        if (source.enabled && source.kind == ScheduleSource::Kind::Drm) return &source;
    return nullptr;
}
