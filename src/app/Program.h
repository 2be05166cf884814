#pragma once

class QApplication;

// The whole program once the application object exists: start-up, the window's
// event loop, shutdown. Returns the process's exit code.
int RunProgram(QApplication& app);
