#pragma once

#include "app/modules/home/new_order_alert.h"

#include <vector>

namespace pos::test {

// Records the new-order alerts a board shows; installed while it lives.
class RecordingNewOrderAlerts final : public NewOrderAlertPresenter {
public:
    RecordingNewOrderAlerts() { install(this); }
    ~RecordingNewOrderAlerts() override { install(nullptr); }

    void showNewOrderAlert(qint64 orderId, std::function<void()> stopSound) override {
        shown.push_back(orderId);
        stopSounds.push_back(std::move(stopSound));
    }

    std::vector<qint64> shown;
    std::vector<std::function<void()>> stopSounds;
};

} // namespace pos::test
