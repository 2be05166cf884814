#pragma once

#include <QSize>

class QScrollArea;
class QTableView;
class QWidget;

// One rule for the size of every window: its content's wish, at most the room
// the screen it opens on has for it. Room is the screen's available area less
// the window manager's frame (the window's own once it has one, an allowance
// before), in the logical units of the scale factor in force.

// The room for a window near `near` (its screen; the primary one without it).
QSize ScreenRoom(const QWidget* near);

// `wanted` cut to ScreenRoom(near).
QSize BoundedToScreen(const QWidget* near, QSize wanted);

// Makes `body` the content of `window` inside a frameless scroll area that
// fills it, so the window can be made smaller than the body needs: the body
// then scrolls. The window's own layout is made here; `body` has its own.
QScrollArea* ScrollingBody(QWidget* window, QWidget* body);

// Gives a window its first size: what its content asks for (the body of a
// ScrollingBody whole, without scroll bars), at least `atLeast`, at most the
// room; placed over its owner's middle (the screen's without one), inside
// the available area; a window already shown is only moved back inside it.
void FitToScreen(QWidget* window, QSize atLeast = {});

// Widens a window whose layout holds `table` until all the table's columns
// show, never past the room and never narrower; one grown past the screen's
// right edge moves back left.
void WidenToColumns(QWidget* window, const QTableView* table);
