#pragma once

#include <functional>

class QWidget;

namespace pos {

// Calls `then` from the event loop once `window` has been painted for the first time. The window
// itself may be covered by opaque children that take its paint, so the first paint of any widget
// in it counts: the whole window is painted in one pass, before `then` runs.
void whenFirstPainted(QWidget& window, std::function<void()> then);

} // namespace pos
