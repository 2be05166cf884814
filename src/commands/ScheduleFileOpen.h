#pragma once

#include <QString>
#include <optional>

class MessagePresenter;

// A schedule file the listener chose (Open in the schedule window, or a file
// dropped on it), read by ReadScheduleFile. When it cannot be read, a box says
// "Cannot open the schedule file <path>!<reason>" and there is no text.
std::optional<QString> OpenScheduleFile(const QString& path, int codePage,
                                        MessagePresenter& messages);
