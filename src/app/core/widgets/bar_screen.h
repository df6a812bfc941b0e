#pragma once

class QVBoxLayout;
class QWidget;

namespace pos {

// Lays a screen out as a white page under the wide application bar, with its back button: gives
// the column under the bar, for the screen's body. The screen needs its object name set first.
QVBoxLayout* barScreen(QWidget* screen);

} // namespace pos
