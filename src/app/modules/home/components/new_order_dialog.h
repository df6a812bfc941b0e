#pragma once

#include "app/modules/home/new_order_alert.h"

class QWidget;

namespace pos {

// The alert of one announced order over the main window: "اغلاق" silences the order's sound and
// closes, "الذهاب" closes and opens the order with the sound left playing, and a tap outside
// closes it with the sound left playing. Each order gets a dialog of its own, stacked.
class NewOrderDialogs final : public NewOrderAlertPresenter {
public:
    void showNewOrderAlert(qint64 orderId, std::function<void()> stopSound) override;

    // The dialog's content, for one order.
    static QWidget* content(qint64 orderId, std::function<void()> stopSound);
};

} // namespace pos
