#pragma once

#include <QString>
#include <optional>

// The status-bar total of a page: its list's label followed by the row count.
// Pages outside 0..3 have no total, and the panel is then left alone.
std::optional<QString> ListTotalText(int page, int rowCount);
