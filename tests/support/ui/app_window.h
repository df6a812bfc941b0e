#pragma once

#include <QSize>
#include <QWidget>
#include <memory>

namespace pos {
class RouteHost;
}

namespace pos::test {

// A main window as the application builds one, for screen tests: the route stack's pages under
// the overlay layer, shown at `size`. The stack's start page is a blank widget.
class AppWindow {
public:
    explicit AppWindow(QSize size);
    ~AppWindow();

    QWidget& window() { return *window_; }
    pos::RouteHost& routes() { return *routes_; }

private:
    std::unique_ptr<QWidget> window_;
    pos::RouteHost* routes_;
};

} // namespace pos::test
