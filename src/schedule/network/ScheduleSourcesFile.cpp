/*
 * Turns the list of sources into INI text and back, and guards the file on disk around it. Reading
 * goes from bytes through ParseSourcesFile, which collects one section at a time and passes it to
 * addSection once it is complete. A broken line rejects the whole text, while a source that breaks
 * the rules costs only its own section. ReadSourcesFile moves a rejected file out of the way, so a
 * later WriteSourcesFile does not destroy its contents; PeekSourcesFile parses the same way but
 * changes nothing on disk.
 */
#include "schedule/network/ScheduleSourcesFile.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>

#include "files/AtomicFile.h"
#include "files/OutsideFile.h"
#include "files/UtcTimeText.h"

namespace {

const QString KindKey = QStringLiteral("Kind");
const QString AddressKey = QStringLiteral("Address");
const QString EnabledKey = QStringLiteral("Enabled");
const QString FetchedKey = QStringLiteral("LastFetched");
const QString CheckedKey = QStringLiteral("LastChecked");
const QString EtagKey = QStringLiteral("ETag");
const QString ModifiedKey = QStringLiteral("LastModified");
const QString SizeKey = QStringLiteral("Size");
const QString SeasonKey = QStringLiteral("Season");
const QString ResultKey = QStringLiteral("LastResult");

QDateTime parseTime(const QString& text) {
    const QDateTime time = UtcTimeOfText(text);
    // Only years that four digits write again.
    return time.isValid() && time.date().year() >= 1970 && time.date().year() <= 9999 ? time
                                                                                      : QDateTime();
}

// A value is one line: whatever came from a server is made so.
QString oneLine(QString text) {
    // A line break left in a value would end it early, and the rest would be read as a line of its
    // own, which could reject the whole file.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return text.trimmed();
}

// kindKnown is separate because source.kind starts as Drm: without it, a section with no Kind or
// an unknown one would pass for a DRM source.
struct Section {
    ScheduleSource source;
    bool kindKnown = false;
};

// Unknown keys are passed over without an error, and when a key is repeated the last value holds.
void setKey(Section& section, const QString& key, const QString& value) {
    ScheduleSource& s = section.source;
    if (key == KindKey)
        section.kindKnown = ParseSourceKind(value, s.kind);
    else if (key == AddressKey)
        s.address = value;
    else if (key == EnabledKey)
        s.enabled = value != QLatin1String("false");
    else if (key == FetchedKey)
        s.lastFetched = parseTime(value);
    else if (key == CheckedKey)
        s.lastChecked = parseTime(value);
    else if (key == EtagKey)
        s.etag = value.toUtf8();
    else if (key == ModifiedKey)
        s.lastModified = value.toUtf8();
    else if (key == SizeKey) {
        bool ok = false;
        const qint64 size = value.toLongLong(&ok);
        // Text that is no number, a number too big for 64 bits and a negative one all read as -1,
        // the same as before the first fetch.
        s.size = ok && size >= 0 ? size : -1;
    } else if (key == SeasonKey)
        s.season = value;
    else if (key == ResultKey)
        s.lastResult = value;
}

// Each source is checked against those added before it, so the first of two equal names stays, and
// sections past MaxSources are dropped. The reset leaves nothing to add twice; before the first
// header there is no section yet.
void addSection(ScheduleSources& sources, std::optional<Section>& section) {
    if (!section) return;
    if (section->kindKnown && sources.size() < MaxSources &&
        SourceRefusal(section->source, sources).isEmpty())
        sources.append(section->source);
    section.reset();
}

QString setAsideText(const QString& path, const QString& reason, const QString& keptAs) {
    return QCoreApplication::translate(
               "ScheduleSourcesFile",
               "The schedule sources file %1 could not be read (%2). Its contents were kept as "
               "%3; the sources start empty.")
        .arg(path, reason, keptAs);
}

QString notSetAsideText(const QString& path, const QString& reason, const QString& why) {
    return QCoreApplication::translate(
               "ScheduleSourcesFile",
               "The schedule sources file %1 could not be read (%2), nor kept aside (%3). It is "
               "left as it is; the sources start empty.")
        .arg(path, reason, why);
}

// rename(2) of the path itself: a link is moved as the link.
QString setAside(const QString& path, const QDateTime& nowUtc, QString& why) {
    const QString stem = path + QStringLiteral(".unreadable-") +
                         nowUtc.toUTC().toString(QStringLiteral("yyyyMMddTHHmmssZ"));
    QString aside = stem;
    struct stat info {};
    // rename() replaces a file already at the target, so a free name is sought first: the bare
    // stem, then "-2", "-3" and on. lstat also counts a dangling link as taken.
    for (int n = 2; ::lstat(QFile::encodeName(aside).constData(), &info) == 0; ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) !=
        0) {
        why = ErrnoText(errno);
        return {};
    }
    return aside;
}

// Unlike QFileInfo::exists, this is true for a dangling link, which is therefore not mistaken for
// a missing file.
bool somethingAt(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

}  // namespace

std::optional<ScheduleSources> ParseSourcesFile(const QByteArray& bytes) {
    // Stateless makes a character cut off at the end an error instead of a wait for more bytes.
    // hasError tells the outcome only after decode's result has become a QString.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    ScheduleSources sources;
    std::optional<Section> section;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Trimming also takes the CR of a CRLF line end.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) return std::nullopt;
            addSection(sources, section);
            section = Section{};
            section->source.name = line.mid(1, line.size() - 2).toString();
            continue;
        }
        // The first = splits the line, so a value such as an address with "?a=b" keeps its own.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || !section) return std::nullopt;
        setKey(*section, line.left(equals).trimmed().toString(),
               oneLine(line.mid(equals + 1).toString()));
    }
    addSection(sources, section);
    return sources;
}

QByteArray SourcesFileBytes(const ScheduleSources& sources) {
    QString text = QStringLiteral("; Tunebook's schedule sources\n");
    const auto key = [&text](const QString& name, const QString& value) {
        // An empty value is left out, and reading then leaves the field at its default.
        if (!value.isEmpty()) text += name + QLatin1Char('=') + oneLine(value) + QLatin1Char('\n');
    };
    for (const ScheduleSource& s : sources) {
        text += QStringLiteral("\n[") + oneLine(s.name) + QStringLiteral("]\n");
        key(KindKey, SourceKindKey(s.kind));
        key(AddressKey, s.address);
        key(EnabledKey, s.enabled ? QStringLiteral("true") : QStringLiteral("false"));
        key(FetchedKey, UtcTimeText(s.lastFetched));
        key(CheckedKey, UtcTimeText(s.lastChecked));
        key(EtagKey, QString::fromUtf8(s.etag));
        key(ModifiedKey, QString::fromUtf8(s.lastModified));
        if (s.size >= 0) key(SizeKey, QString::number(s.size));
        key(SeasonKey, s.season);
        key(ResultKey, s.lastResult);
    }
    return text.toUtf8();
}

SourcesFileRead ReadSourcesFile(const QString& path, const QDateTime& nowUtc) {
    if (!somethingAt(path)) return {};
    const OutsideFileRead file = ReadOutsideFile(path, MaxSourcesFileBytes);
    std::optional<ScheduleSources> sources;
    QString reason = file.reason;
    if (file.ok) {
        sources = ParseSourcesFile(file.bytes);
        if (!sources)
            reason = QCoreApplication::translate("ScheduleSourcesFile",
                                                 "it is no schedule sources file");
    }
    // This asks whether there is a list, not whether it holds anything: a file of comments alone
    // parses to an empty list and stays in place.
    if (sources) return {*sources, {}, true};
    QString why;
    const QString keptAs = setAside(path, nowUtc, why);
    // WriteSourcesFile does not know of this result, so the caller must heed the false before
    // saving.
    if (keptAs.isEmpty()) return {{}, notSetAsideText(path, reason, why), false};
    return {{}, setAsideText(path, reason, keptAs), true};
}

ScheduleSources PeekSourcesFile(const QString& path) {
    if (!somethingAt(path)) return {};
    const OutsideFileRead file = ReadOutsideFile(path, MaxSourcesFileBytes);
    if (!file.ok) return {};
    return ParseSourcesFile(file.bytes).value_or(ScheduleSources());
}

std::optional<FileFailure> WriteSourcesFile(const QString& path, const ScheduleSources& sources) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const QString refusal = OutsideFileKindRefusal(path); !refusal.isEmpty())
        return FileFailure{path, refusal};
    return ReplaceFileContents(path, SourcesFileBytes(sources));
}
