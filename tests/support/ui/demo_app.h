#pragma once

#include "support/core/demo_world.h"
#include "support/ui/app_window.h"

#include <QSize>
#include <QString>
#include <memory>

namespace pos::test {

// The application against the demo back-end, for a screen's walk: the demo account signed in,
// the route table in place and the board loaded in a window of `size`. Leaving signs out and
// closes everything, once the requests still running have ended.
class DemoApp {
public:
    // `account` names the demo account, `account`@tendro.example.
    explicit DemoApp(QSize size = QSize(1400, 900), const QString& account = QStringLiteral("demo"),
                     DemoRoute route = DemoRoute::direct);
    ~DemoApp();

    // False when the sign-in or the board's first load failed.
    bool isReady() const { return ready_; }
    AppWindow& app() { return *app_; }
    DemoWorld& world() { return *world_; }

private:
    std::unique_ptr<DemoWorld> world_;
    std::unique_ptr<AppWindow> app_;
    bool ready_ = false;
};

} // namespace pos::test
