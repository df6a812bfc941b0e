#pragma once

class QWidget;

namespace pos {

// Whether a screen takes its narrow layout. Without a screen given, the window the user works
// in is measured.
bool isMobile(const QWidget* context = nullptr);

} // namespace pos
