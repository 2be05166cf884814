#pragma once

// The four lists. The number is also the page index of the main window's tab
// control and the value of CurrentList.
enum class ListKind : int { DRM = 0, AM = 1, FM = 2, Favourite = 3 };

inline constexpr int ListKindCount = 4;

inline constexpr ListKind AllListKinds[ListKindCount] = {ListKind::DRM, ListKind::AM, ListKind::FM,
                                                         ListKind::Favourite};

// Returns false for page indexes outside 0..3.
inline constexpr bool IsListKind(int page) { return page >= 0 && page < ListKindCount; }
