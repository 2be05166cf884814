#pragma once

#include <QString>

// The English caption for a message-box push button whose toolkit caption is
// Chinese: exact "确定"/"取消", or Abort/Retry/Ignore followed by the old
// caption's last four characters (its access-key suffix). Other captions are
// returned unchanged.
QString TranslateButtonCaption(const QString& caption);
