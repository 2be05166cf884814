#pragma once

class QApplication;
class QString;

// The whole program once the application object exists: start-up, the window's
// event loop, shutdown. folder, when given (--folder), is the program folder
// instead of the executable's or the per-user one; fileToOpen, when given, is
// opened once the window is up. Returns the exit code.
int RunProgram(QApplication& app, const QString& folder, const QString& fileToOpen = {});
int RunProgram(QApplication& app);
