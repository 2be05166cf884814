#pragma once

#include "support/TestCommands.h"
#include "widgets/DownloadWithProgress.h"
#include "widgets/MainWindow.h"

// A main window with the real commands: downloads over HTTP with their
// progress window, and a receiver link that finds no receiver.
class TestWindow : public MainWindow {
public:
    explicit TestWindow(StationBook& book)
        : MainWindow(book), m_commands(book, *this, DownloadWithProgressFactory(this)) {
        setCommands(&m_commands);
    }
    // The receiver watch's thread asks the commands' volumes: it goes first.
    ~TestWindow() override { setCommands(nullptr); }

private:
    TestCommands m_commands;
};
