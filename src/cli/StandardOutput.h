#pragma once

#include <QIODevice>

// A file descriptor as a write-only device whose every write is checked: a
// short or failed write(2) (a full disk, /dev/full, a closed pipe) fails the
// write, keeps the system's reason as the error string and fails every later
// write, so a command can tell that its results were lost.
class StandardOutput : public QIODevice {
public:
    explicit StandardOutput(int fd);

    bool failed() const { return m_failed; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_fd;
    bool m_failed = false;
};
