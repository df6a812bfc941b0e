#pragma once

#include <functional>

class QWidget;

namespace pos {

// Whether a screen takes its narrow layout. Without a screen given, the window the user works
// in is measured.
bool isMobile(const QWidget* context = nullptr);

// Keeps a screen's layout with its window's width: `rebuild` runs with the new answer of
// isMobile whenever it changes, measured as the screen is resized and as it shows (a screen
// under another one is not resized with the window). Gives the first answer, taken from the
// window the user works in, as the screen is not in its window yet.
bool followLayout(QWidget* screen, std::function<void(bool narrow)> rebuild);

} // namespace pos
