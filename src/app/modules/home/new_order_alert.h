#pragma once

#include "platform/core/installation_settings.h"
#include "platform/core/realtime/pusher_client.h"

#include <QObject>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>
#include <vector>

class HomeController;

// Shows the alert of one announced order. The board asks for it without knowing about widgets:
// the desktop shell installs the dialog, tests install a recording one.
class NewOrderAlertPresenter {
public:
    virtual ~NewOrderAlertPresenter();

    // Returns at once. `stopSound` silences this order's own sound, which may have ended already.
    virtual void showNewOrderAlert(qint64 orderId, std::function<void()> stopSound) = 0;

    // Never null: without an installed presenter the alert only goes to the log.
    static NewOrderAlertPresenter* instance();
    // The presenter to use from now on; nullptr goes back to the log.
    static void install(NewOrderAlertPresenter* presenter);
};

// The real-time announcements of one supervisor's board: one client with one subscription, kept
// while the board lives (it is the board's child) and closed with it.
class NewOrderAlert : public QObject {
    Q_OBJECT
public:
    explicit NewOrderAlert(HomeController* home);

    // The first connection attempt, then the subscription; the client keeps trying after a
    // failed attempt and subscribes again after each reconnection.
    QCoro::Task<> listen();
    // One announcement: the system sound, a reload, the bell, the dialog, then the order's sound.
    // Only this vendor's orders pass, each id once, also while an earlier event for it is still
    // waiting for the system sound.
    QCoro::Task<> handle(nlohmann::json data);

    // True once the service has confirmed the subscription (again after each reconnection).
    bool isSubscribed() const { return subscribed_; }

    // The client's options from the installation: the host setting may carry a port, and only a
    // loopback host is spoken to without TLS.
    static pos::PusherClient::Options clientOptions(const pos::InstallationSettings& settings);

private:
    bool isThisVendor(const nlohmann::json& data) const;
    bool isKnown(qint64 orderId) const;

    HomeController* home_;
    pos::PusherClient* client_;
    // Ids whose announcement is under way; they count as announced already.
    std::vector<qint64> announcing_;
    bool subscribed_ = false;
};
