#pragma once

#include "support/core/fake_backend.h"
#include "support/core/fake_clock.h"
#include "support/core/recording_dialogs.h"
#include "support/core/scoped_stores.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace pos {
class Binding;
class DataTable;
class RouteHost;
} // namespace pos

namespace pos::test {
class AppWindow;
}

namespace side {

// A board list of `count` orders, ids counted from `firstId`, all placed at 09:30 on 2024-05-01.
QByteArray boardOrders(int count, int firstId);

// The order query's lists as the owner's screens send them, decoded.
inline const QString kOwnerTypes = QStringLiteral("types[]=pos&types[]=take_away&types[]=delivery");
inline const QString kAllStatuses =
    QStringLiteral("statuses[]=pending&statuses[]=confirmed&statuses[]=processing&"
                   "statuses[]=picked_up&statuses[]=delivered&statuses[]=returned&"
                   "statuses[]=canceled");

inline const QString kAllOrders = QStringLiteral("v1/vendor/all-orders");
inline const QString kDeliveryMen = QStringLiteral("v1/vendor/pos/deliveryMen");
inline const QString kMapPath = QStringLiteral("maps/api/staticmap");
inline const QString kMapsKey = QStringLiteral("k3y-0123456789_abcdefghijklmnopqrstuvw");

// One side screen as the application shows it: a window over the route stack, the owner signed
// in over an idle board, a fake back-end as the API (and as the map service), the time standing
// at 2024-05-01 10:00 for the screens that read it.
class SideScreenWorld {
public:
    SideScreenWorld();
    ~SideScreenWorld();

    // Enters the route, built by `binding` (none for a screen without one), and gives its page.
    // "/order-details" is a blank page above it.
    QWidget* open(const QString& route, std::shared_ptr<pos::Binding> binding,
                  std::function<QObject*()> view, QSize size = {1400, 900});
    template <typename View>
    View* open(const QString& route, std::shared_ptr<pos::Binding> binding,
               QSize size = {1400, 900}) {
        return qobject_cast<View*>(open(
            route, std::move(binding), [] { return new View; }, size));
    }

    QWidget& window();
    // The alerts the screen has shown.
    const pos::test::RecordingDialogs& dialogs() const { return *dialogs_; }
    // Leaves the screen under test, as the back button does.
    void leave();

    // What was sent, one line a request: the method, the path and the query decoded.
    QStringList sent() const;
    // The same of the map pictures' requests alone, with the query as sent.
    std::vector<pos::test::RecordedRequest> mapRequests() const;
    // Runs the event loop until `count` requests have come in since the last clear.
    bool waitForSent(int count);

    // Saves the window's picture under POS_SCREENSHOT_DIR, when that is set.
    void screenshot(const QString& name);

    pos::test::FakeBackend backend;
    pos::test::FakeClock clock{QDateTime(QDate(2024, 5, 1), QTime(10, 0))};

private:
    pos::test::ScopedInstallationSettings settings_;
    std::unique_ptr<pos::test::AppWindow> app_;
    std::unique_ptr<pos::test::RecordingDialogs> dialogs_;
};

// Clicks the widget's middle.
void click(QWidget* widget);
// Clicks the control `part` of a table's cell as a user would.
void pressCellPart(pos::DataTable* table, int row, int column, int part = 0);
// What the table shows in each row of a column.
QStringList columnTexts(const pos::DataTable* table, int column);

} // namespace side
