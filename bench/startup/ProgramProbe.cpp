// The real program (main.cpp's two lines) with the first-frame report added.
#include <QApplication>

#include "FirstFrame.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    const long long started = MonotonicNs();
    QApplication app(argc, argv);
    ReportFirstFrame(app, started);
    return RunProgram(app);
}
