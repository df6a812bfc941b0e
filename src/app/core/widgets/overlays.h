#pragma once

class QWidget;

namespace pos {

// Presents content over the window of `context` (the current window when absent), as a
// dismissible dialog or as a bottom sheet; the overlay takes the content.
void showInDialog(QWidget* content, QWidget* context = nullptr);
void showInBottomSheet(QWidget* content, QWidget* context = nullptr);

// Closes the overlay that holds this content.
void closeOverlayOf(QWidget* content);

} // namespace pos
