#include "widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The frame a window manager puts around a window before it is known: title
// bar and borders (openbox's, the largest seen, with a little to spare), in
// the screen's own pixels: the window manager does not scale with the program.
constexpr int FrameAllowanceWidth = 16;
constexpr int FrameAllowanceHeight = 48;

const QScreen* screenNear(const QWidget* near) {
    if (near && near->screen()) return near->screen();
    return QGuiApplication::primaryScreen();
}

QSize frameOf(const QWidget* near) {
    const QWidget* window = near ? near->window() : nullptr;
    if (window && window->isVisible() && window->frameGeometry() != window->geometry()) {
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        return frame.expandedTo(QSize(0, 0));
    }
    const QScreen* screen = screenNear(near);
    const double ratio = screen ? std::max(1.0, screen->devicePixelRatio()) : 1.0;
    return {int(std::ceil(FrameAllowanceWidth / ratio)),
            int(std::ceil(FrameAllowanceHeight / ratio))};
}

// The frame moved (not resized) to lie inside the area as far as it can.
QRect insideArea(QRect frame, const QRect& area) {
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    return frame;
}

const char* const BodyProperty = "screenFitBody";

}  // namespace

QSize ScreenRoom(const QWidget* near) {
    const QScreen* screen = screenNear(near);
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return (screen->availableGeometry().size() - frameOf(near)).expandedTo(QSize(160, 120));
}

QSize BoundedToScreen(const QWidget* near, QSize wanted) {
    return wanted.boundedTo(ScreenRoom(near));
}

QScrollArea* ScrollingBody(QWidget* window, QWidget* body) {
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("scrollingBody"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The window's margins are the body's: no second frame of space inside.
    if (body->layout()) body->layout()->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(body);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(scroll, 1);
    window->setProperty(BodyProperty, QVariant::fromValue(static_cast<QObject*>(scroll)));
    return scroll;
}

void FitToScreen(QWidget* window, QSize atLeast) {
    if (window->layout()) window->layout()->activate();
    QSize wanted = window->sizeHint();
    // A scroll area asks for a few lines of text only; the body in it asks
    // for all it holds, scroll bars aside.
    if (auto* scroll = qobject_cast<QScrollArea*>(window->property(BodyProperty).value<QObject*>());
        scroll && scroll->widget()) {
        QWidget* body = scroll->widget();
        if (body->layout()) body->layout()->activate();
        const QMargins margins = window->layout()->contentsMargins();
        const QSize hint = body->sizeHint();
        // The body stands above or below the window's other rows.
        wanted = QSize(std::max(wanted.width(), hint.width() + margins.left() + margins.right()),
                       wanted.height() - scroll->sizeHint().height() + hint.height());
    }
    const QSize room = ScreenRoom(window);
    window->resize(wanted.expandedTo(atLeast).boundedTo(room));

    const QScreen* screen = screenNear(window);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    if (!window->isVisible()) {
        // Placed by the program, not left to where a window manager puts a
        // window near its owner: over the owner's middle, inside the area.
        frame = QRect(QPoint(0, 0), window->size() + frameOf(window));
        const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        frame.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center()
                                                     : area.center());
    }
    // A window opened again keeps its place where that is inside the area.
    const QRect inside = insideArea(frame, area);
    if (!window->isVisible() || inside.topLeft() != frame.topLeft()) window->move(inside.topLeft());
}

void WidenToColumns(QWidget* window, const QTableView* table) {
    const QMargins margins = window->layout()->contentsMargins();
    const int wanted = table->horizontalHeader()->length() + 2 * table->frameWidth() +
                       table->verticalScrollBar()->sizeHint().width() + margins.left() +
                       margins.right();
    if (wanted <= window->width()) return;
    window->resize(BoundedToScreen(window, QSize(wanted, window->height())));
    if (!window->isVisible() || !window->screen()) return;
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (frame.right() > area.right())
        window->move(std::max(area.left(), frame.left() - (frame.right() - area.right())),
                     frame.top());
}
