#pragma once

#include <QPixmap>

namespace pos {

// Starts decoding the application's logo off the window's thread, so that the first screen
// showing it finds it ready; later calls do nothing.
void prepareLogo();

// The logo (":/images/logo.png"), decoded once for the process. Waits for the decoding
// prepareLogo started, or decodes here when it was never started.
QPixmap logoPixmap();

} // namespace pos
