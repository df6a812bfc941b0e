#pragma once

#include <QString>

class QWidget;

namespace pos::test {

// Renders a widget offscreen to a PNG, for looking at what a screen shows.
bool grabToPng(QWidget* widget, const QString& path);

} // namespace pos::test
