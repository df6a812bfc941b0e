#pragma once

class QWidget;

namespace pos {

// Paints the widget's own background white, whatever style sheets above it say. The widget needs
// an object name, which the rule selects by.
void whiteBackground(QWidget* widget);

} // namespace pos
