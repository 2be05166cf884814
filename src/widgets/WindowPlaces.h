#pragma once

#include <QString>

class QWidget;

// Remembers a window's size and place per screen between runs. Called once
// its first size is set (FitToScreen) and before it is first shown: gives it
// the place kept for it on its screen, fitted to that screen, when one is
// kept (else leaves it as it is); then keeps its place each time it is
// closed or hidden. `name` tells the windows apart in the file.
void RememberWindowPlace(QWidget* window, const QString& name);
