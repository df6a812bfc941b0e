#pragma once

#include "app/core/widgets/end_drawer.h"

class ULWidget;

// The end drawer of the narrow screens: the point-of-sale group with its products entry, and
// signing out.
class DrawerWidget : public pos::EndDrawer {
    Q_OBJECT
public:
    explicit DrawerWidget(QWidget* screen);

    ULWidget* pointOfSale() const { return pointOfSale_; }

private:
    ULWidget* pointOfSale_;
};
