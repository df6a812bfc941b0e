#pragma once

// The pickers' tables: the least width they keep and the height of a row.
namespace pickers {

inline constexpr int kTableMinimumWidth = 600;
inline constexpr int kRowHeight = 40;

} // namespace pickers
