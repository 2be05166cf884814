#include "session/WindowPlacesFile.h"

#include <QStringList>
#include <algorithm>

#include "session/DialogFoldersFile.h"

namespace {

// Far beyond any screen: a number past it is no place a window had.
constexpr int MaxCoordinate = 1 << 20;

}  // namespace

QString WindowPlaceKey(const QString& window, const WindowScreen& screen) {
    // QSettings takes '/' and '\' for group marks: a screen name keeps neither.
    QString name = screen.name;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (name.isEmpty()) name = QStringLiteral("screen");
    return QStringLiteral("%1/%2 %3x%4")
        .arg(window, name)
        .arg(screen.size.width())
        .arg(screen.size.height());
}

QString WindowPlaceText(const QRect& place) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

std::optional<QRect> ParseWindowPlace(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || numbers[i] < -MaxCoordinate || numbers[i] > MaxCoordinate) return std::nullopt;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

QRect FittedWindowPlace(const QRect& kept, const QSize& frame, const QRect& available) {
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    const QSize size = kept.size().boundedTo(room);
    const QSize outer = size + frame;
    // The frame's corner, moved so that the whole frame lies inside the area.
    const int x = std::max(
        available.left(), std::min(kept.x(), available.left() + available.width() - outer.width()));
    const int y = std::max(
        available.top(), std::min(kept.y(), available.top() + available.height() - outer.height()));
    return {QPoint(x, y), size};
}

std::optional<QRect> ReadWindowPlace(const QString& path, const QString& window,
                                     const WindowScreen& screen, const QSize& frame) {
    // The dialog folders' reader knows nothing of folders: it reads one key.
    const std::optional<QRect> kept =
        ParseWindowPlace(ReadDialogFolder(path, WindowPlaceKey(window, screen)));
    if (!kept) return std::nullopt;
    return FittedWindowPlace(*kept, frame, screen.available);
}

std::optional<FileFailure> WriteWindowPlace(const QString& path, const QString& window,
                                            const WindowScreen& screen, const QRect& place) {
    return WriteDialogFolder(path, WindowPlaceKey(window, screen), WindowPlaceText(place));
}
