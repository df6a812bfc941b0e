/*
 * Shows a picker in an active right-to-left window with an overlay host, and sends it keys, clicks
 * and screenshots. Keys go to the native window, so they take the application's normal path to the
 * focused widget. Callers must pass a clock to use pressEnter().
 */
#include "picker_window.h"

#include "app/core/widgets/data_table.h"
#include "platform/ui/overlay_host.h"
#include "support/core/fake_clock.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace pickers {

PickerWindow::PickerWindow(QWidget* picker, pos::test::FakeClock* wedgeClock, QSize size)
    : window_(std::make_unique<QWidget>())
    , wedgeClock_(wedgeClock) {
    window_->resize(size);
    // As the application lays out every window.
    window_->setLayoutDirection(Qt::RightToLeft);
    new pos::OverlayHost(window_.get(), pos::test::overlayClock());
    auto* layout = new QVBoxLayout(window_.get());
    // The layout makes the picker a child of the window, which then deletes it.
    layout->addWidget(picker);
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get()))
        qWarning("the picker's window is not active");
}

PickerWindow::~PickerWindow() = default;

void PickerWindow::scan(const QString& code) {
    QWindow* handle = window_->windowHandle();
    // The fake clock stands still here, so no time passes between keys.
    for (const QChar c : code)
        QTest::keyClick(handle, c.toLatin1());
    QTest::keyClick(handle, Qt::Key_Return);
}

void PickerWindow::pressEnter() {
    Q_ASSERT(wedgeClock_);
    // Puts 250 ms between earlier keys and this Return, setting it apart from a scan.
    wedgeClock_->advance(std::chrono::milliseconds(250));
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
}

bool PickerWindow::screenshot(const QString& name) {
    const QString dir = qEnvironmentVariable("POS_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return false;
    // Lets pending layout and paint events run before the grab.
    QCoreApplication::processEvents();
    return pos::test::grabToPng(window_.get(),
                                dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void clickRow(pos::DataTable* table, int row) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row, 0)).center());
}

} // namespace pickers
