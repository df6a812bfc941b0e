#pragma once

#include <QWidget>
#include <functional>

namespace pos {

// The white bar of the narrow layouts: the logo and refresh; on a screen with a drawer, also the
// button that opens it, at the far end.
class MobileAppBar : public QWidget {
public:
    explicit MobileAppBar(std::function<void()> openEndDrawer = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

} // namespace pos
