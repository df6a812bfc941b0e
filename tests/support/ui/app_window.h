#pragma once

#include <QSize>
#include <QWidget>
#include <memory>

namespace pos {
class Clock;
class RouteHost;
} // namespace pos

namespace pos::test {

// A main window as the application builds one, for screen tests: the route stack's pages under
// the overlay layer, shown at `size`. The stack's start page is a blank widget. The overlays run
// on `overlayClock`, the tests' pausing one unless given.
class AppWindow {
public:
    explicit AppWindow(QSize size, const pos::Clock* overlayClock = nullptr);
    ~AppWindow();

    QWidget& window() { return *window_; }
    pos::RouteHost& routes() { return *routes_; }

private:
    std::unique_ptr<QWidget> window_;
    pos::RouteHost* routes_;
};

} // namespace pos::test
