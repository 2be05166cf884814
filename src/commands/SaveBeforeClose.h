#pragma once

#include <QString>
#include <QVector>
#include <functional>

#include "files/FileFailure.h"

class MessagePresenter;

// The save of the working copies when the window closes. A failure is asked
// about, naming each file not written and why: Retry writes again (the
// listener may have freed space meanwhile, so the changes are kept), "Close
// anyway" leaves the old files as they were. Returns the last write's result.
QVector<FileFailure> SaveBeforeClose(const std::function<QVector<FileFailure>()>& save,
                                     MessagePresenter& messages);

// The question's text for a failed write.
QString SaveBeforeCloseText(const QVector<FileFailure>& failures);
