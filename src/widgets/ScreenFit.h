#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

// A window's wished size, cut to nine tenths of the available area of the
// screen the window near it is on (the primary screen without one), so that
// at any scale factor its frame and buttons stay on the screen.
inline QSize BoundedToScreen(const QWidget* near, QSize wanted) {
    const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    return screen ? wanted.boundedTo(screen->availableGeometry().size() * 9 / 10) : wanted;
}
