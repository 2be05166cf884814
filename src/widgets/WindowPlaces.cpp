#include "widgets/WindowPlaces.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "session/ProgramPlaces.h"
#include "session/WindowPlacesFile.h"
#include "widgets/ScreenFit.h"

namespace {

const QScreen* screenOf(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

WindowScreen describe(const QScreen* screen) {
    return {screen->name(), screen->size(), screen->availableGeometry()};
}

// The frame the window manager puts around the window, as the screen rules
// reckon it.
QSize frameOf(const QWidget* window, const QScreen* screen) {
    if (window->isVisible() && window->frameGeometry() != window->geometry())
        return window->frameGeometry().size() - window->geometry().size();
    return (screen->availableGeometry().size() - ScreenRoom(window)).expandedTo(QSize(0, 0));
}

// Keeps the place of a window that has been on screen when it goes.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget* window, QString name)
        : QObject(window), m_window(window), m_name(std::move(name)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window) return false;
        if (event->type() == QEvent::Show) m_shown = true;
        if ((event->type() == QEvent::Close || event->type() == QEvent::Hide) && m_shown) keep();
        return false;
    }

private:
    void keep() {
        // A window made an icon has no place worth keeping.
        if (m_window->isMinimized()) return;
        const QScreen* screen = screenOf(m_window);
        if (!screen) return;
        // Remembering is a courtesy: a file that cannot take it costs only that.
        (void)WriteWindowPlace(ProgramPlaces::windowPlacesFile(), m_name, describe(screen),
                               QRect(m_window->pos(), m_window->size()));
    }

    QWidget* m_window;
    QString m_name;
    bool m_shown = false;
};

}  // namespace

void RememberWindowPlace(QWidget* window, const QString& name) {
    if (const QScreen* screen = screenOf(window)) {
        const std::optional<QRect> kept = ReadWindowPlace(
            ProgramPlaces::windowPlacesFile(), name, describe(screen), frameOf(window, screen));
        if (kept) {
            window->resize(kept->size());
            window->move(kept->topLeft());
        }
    }
    new PlaceKeeper(window, name);
}
