#pragma once

#include <QString>

class QWidget;

namespace pos::test {

// Renders a widget offscreen to a PNG, for looking at what a screen shows.
bool grabToPng(QWidget* widget, const QString& path);
// Renders it to POS_SCREENSHOT_DIR/<fileName> (making the folder) when that is set, after letting
// pending paints run; true when nobody asked or the picture was saved.
bool grabWhenAsked(QWidget* widget, const QString& fileName);

} // namespace pos::test
