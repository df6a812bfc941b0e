#pragma once

#include "support/core/fake_backend.h"
#include "support/core/fake_clock.h"
#include "support/core/recording_dialogs.h"

#include <QStringList>
#include <functional>
#include <memory>

class ReportView;
class QWidget;

namespace pos {
class Binding;
namespace test {
class AppWindow;
}
} // namespace pos

// A report screen as the application shows it: entered through its route and binding in a main
// window, the owner signed in over an idle board against a fake back-end, the time standing at
// 2024-04-10 10:00.
class ReportWorld {
public:
    ReportWorld();
    ~ReportWorld();

    // Enters `route`, registered by `binding` and drawn by `view`; gives the screen.
    ReportView* open(const QString& route, std::shared_ptr<pos::Binding> binding,
                     std::function<QWidget*()> view);
    // Leaves the screen, as the back button does.
    void leave();

    QWidget& window();
    // Each request as "path?query", the query exactly as sent.
    QStringList sent() const;
    bool waitForSent(int count) const;
    // Saves the window's picture under POS_SCREENSHOT_DIR, when that is set.
    void screenshot(const QString& name);

    pos::test::FakeBackend backend;
    pos::test::FakeClock clock{QDateTime(QDate(2024, 4, 10), QTime(10, 0))};
    std::unique_ptr<pos::test::RecordingDialogs> dialogs;

private:
    std::unique_ptr<pos::test::AppWindow> app_;
};

// One report's route, opened with its own binding and view.
struct ReportRoute {
    QString route;
    std::function<ReportView*(ReportWorld&)> open;
};

// The eleven routes, by name.
ReportRoute reportRoute(const QString& route);
const QStringList& reportRouteNames();

// The table's headings and its cells, one row a list.
QStringList reportHeadings(const ReportView* view);
QList<QStringList> reportCells(const ReportView* view);
// Clicks a widget in its middle.
void clickReport(QWidget* widget);
