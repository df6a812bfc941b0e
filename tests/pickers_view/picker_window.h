#pragma once

#include <QSize>
#include <QString>
#include <memory>

class QWidget;

namespace pos::test {
class FakeClock;
}

namespace pickers {

// A bare main window with its overlay layer, hosting one picker, shown and active. A picker
// that listens for scans times them on `wedgeClock`, which stands still during a burst, so that
// a slow machine never splits one.
class PickerWindow {
public:
    explicit PickerWindow(QWidget* picker, pos::test::FakeClock* wedgeClock = nullptr,
                          QSize size = {1400, 900});
    ~PickerWindow();

    QWidget& window() { return *window_; }
    // Scans a code as a wedge scanner types it: one key a character through the window, then
    // Enter.
    void scan(const QString& code);
    // Enter alone, well after any burst: the wedge clock moves past the gap first.
    void pressEnter();
    // Saves the window's picture under POS_SCREENSHOT_DIR; false when that is not set.
    bool screenshot(const QString& name);

private:
    std::unique_ptr<QWidget> window_;
    pos::test::FakeClock* wedgeClock_;
};

} // namespace pickers
