#pragma once

#include <QPixmap>

namespace pos {

// Starts decoding the application's logo off the window's thread, so that the first screen
// showing it finds it ready; later calls do nothing.
void prepareLogo();

// The logo (":/images/logo.png") at its own size, 512 pixels square. The first call takes the
// decoding prepareLogo started (or decodes here when it was never started); later calls decode
// it again. No copy is kept for the process: the screens showing it hold it, and a megabyte of
// pixels goes with the last of them.
QPixmap logoPixmap();

// The logo scaled to `height` pixels, decoded once for each height asked for.
QPixmap logoPixmap(int height);

} // namespace pos
