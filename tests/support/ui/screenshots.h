#pragma once

#include <QString>

class QWidget;

namespace pos::test {

// Renders a widget offscreen to a PNG, for looking at what a screen shows.
bool grabToPng(QWidget* widget, const QString& path);

// Saves the window's picture as `name`.png under POS_SCREENSHOT_DIR once what it shows has
// settled; nothing when that is not set. False only when a picture asked for was not saved.
bool screenshotIfAsked(QWidget* window, const QString& name);

} // namespace pos::test
