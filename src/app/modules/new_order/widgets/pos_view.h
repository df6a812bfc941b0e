#pragma once

#include <QWidget>

class NewOrderController;

namespace pos {
class EndDrawer;
}

// The restaurant till's point-of-sale page, above the customer step: the cart panel beside the
// menu under the wide bar. Below 700 the narrow panel and menu, with the full panel (where the
// table and the waiter are chosen) in the end drawer. Crossing 700 rebuilds the page; every
// choice lives in the controller.
class PosView : public QWidget {
    Q_OBJECT
public:
    explicit PosView(QWidget* parent = nullptr);

    bool isNarrow() const { return narrow_; }
    pos::EndDrawer* drawer() const { return drawer_; }
    QWidget* body() const { return body_; }

private:
    void rebuild();

    NewOrderController* controller_;
    pos::EndDrawer* drawer_;
    QWidget* bar_ = nullptr;
    QWidget* body_ = nullptr;
    bool narrow_ = false;
};
