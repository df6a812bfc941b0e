#pragma once

#include <QWidget>

namespace pos {

// The white bar of the narrow layouts: the logo and refresh.
class MobileAppBar : public QWidget {
public:
    explicit MobileAppBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

} // namespace pos
