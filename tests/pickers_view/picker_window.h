#pragma once

#include <QSize>
#include <QString>
#include <memory>

class QWidget;

namespace pickers {

// A bare main window with its overlay layer, hosting one picker, shown and active.
class PickerWindow {
public:
    explicit PickerWindow(QWidget* picker, QSize size = {1400, 900});
    ~PickerWindow();

    QWidget& window() { return *window_; }
    // Scans a code as a wedge scanner types it: one key a character through the window, then
    // Enter.
    void scan(const QString& code);
    // Enter alone, well after any burst.
    void pressEnter();
    // Saves the window's picture under POS_SCREENSHOT_DIR; false when that is not set.
    bool screenshot(const QString& name);

private:
    std::unique_ptr<QWidget> window_;
};

} // namespace pickers
