#include "support/ui/app_window.h"

#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/route_host.h"
#include "support/ui/overlays.h"

#include <QVBoxLayout>

namespace pos::test {

AppWindow::AppWindow(QSize size, const pos::Clock* overlayClock)
    : window_(std::make_unique<QWidget>()) {
    window_->resize(size);
    new pos::OverlayHost(window_.get(), overlayClock ? *overlayClock : pos::test::overlayClock());
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto& stack = pos::RouteStack::instance();
    stack.setStartPage([]() -> QObject* { return new QWidget; });
    routes_ = new pos::RouteHost(stack);
    layout->addWidget(routes_);
    window_->show();
}

AppWindow::~AppWindow() = default;

} // namespace pos::test
