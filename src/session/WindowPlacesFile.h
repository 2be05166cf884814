#pragma once

#include <QRect>
#include <QString>
#include <optional>

#include "files/FileFailure.h"

// The sizes and places of the program's windows, kept per screen in
// windows.ini in the per-user configuration. It is the same kind of file as
// the dialog folders' and goes through the same doors: read through the door
// for outside files (no link, no FIFO or device, bounded), written through
// the atomic writer. A place is kept as the window frame's top left corner
// and the size of the window inside its frame.

// The screen a place is kept for: its name and size make the key, its
// available area is what a kept place must fit.
struct WindowScreen {
    QString name;
    QSize size;
    QRect available;
};

// The key of a window's place on a screen: "main/HDMI-1 1920x1080".
QString WindowPlaceKey(const QString& window, const WindowScreen& screen);

// The text a place is kept as ("x,y,width,height") and back; anything else,
// or a size that is not positive, is no place.
QString WindowPlaceText(const QRect& place);
std::optional<QRect> ParseWindowPlace(const QString& text);

// A kept place made to fit the available area: its size cut so that it and
// the frame around it fit, then moved inside as far as it needs to be.
QRect FittedWindowPlace(const QRect& kept, const QSize& frame, const QRect& available);

// The place kept for the window on this screen, fitted to it with a frame of
// that size; none when nothing is kept for it or the file is refused.
std::optional<QRect> ReadWindowPlace(const QString& path, const QString& window,
                                     const WindowScreen& screen, const QSize& frame);

// Keeps the window's place on this screen; a file the door refuses is left
// as it is, and so is a link.
std::optional<FileFailure> WriteWindowPlace(const QString& path, const QString& window,
                                            const WindowScreen& screen, const QRect& place);
