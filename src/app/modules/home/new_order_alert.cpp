#include "app/modules/home/new_order_alert.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/functions/permissions.h"
#include "app/modules/home/home_controller.h"
#include "platform/core/audio.h"
#include "platform/core/host_address.h"
#include "platform/core/installed_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcAlerts, "pos.alerts")

const QString kChannel = QStringLiteral("my-channel");
// The hyphen is U+2011, as the back-end names the event; the ASCII name is another event.
const QString kEvent = QStringLiteral("my\u2011event");

class LoggingPresenter final : public NewOrderAlertPresenter {
public:
    void showNewOrderAlert(qint64 orderId, std::function<void()>) override {
        qCInfo(lcAlerts) << "new order" << orderId << "(no window to show it)";
    }
};

} // namespace

NewOrderAlertPresenter::~NewOrderAlertPresenter() {
    pos::InstalledService<NewOrderAlertPresenter>::forget(this);
}

NewOrderAlertPresenter* NewOrderAlertPresenter::instance() {
    return pos::InstalledService<NewOrderAlertPresenter>::current<LoggingPresenter>();
}

void NewOrderAlertPresenter::install(NewOrderAlertPresenter* presenter) {
    pos::InstalledService<NewOrderAlertPresenter>::install(presenter);
}

pos::PusherClient::Options NewOrderAlert::clientOptions(const pos::InstallationSettings& settings) {
    // The setting is a host name with an optional ":port", checked when the settings were read.
    const QUrl address(QStringLiteral("wss://") + settings.realtimeHost + QStringLiteral("/"));
    pos::PusherClient::Options options;
    options.key = settings.realtimeKey;
    options.host = address.host();
    options.port = quint16(std::max(address.port(0), 0));
    options.tls = !pos::isLoopbackHost(options.host);
    return options;
}

NewOrderAlert::NewOrderAlert(HomeController* home)
    : QObject(home)
    , home_(home)
    , client_(new pos::PusherClient(clientOptions(pos::installationSettings()), this)) {
    connect(client_, &pos::PusherClient::subscribed, this,
            [this](const QString& channel) { subscribed_ = subscribed_ || channel == kChannel; });
}

QCoro::Task<> NewOrderAlert::listen() {
    QPointer<NewOrderAlert> guard(this);
    const bool connected = co_await client_->connectToService();
    if (!guard)
        co_return;
    if (!connected)
        qCInfo(lcAlerts) << "the real-time service is not reachable yet; trying again meanwhile";
    client_->subscribe(kChannel);
    client_->bind(kChannel, kEvent, [this](const nlohmann::json& data) {
        pos::launch(handle(data), "new order announcement");
    });
}

bool NewOrderAlert::isThisVendor(const nlohmann::json& data) const {
    const auto name = data.find("client_name");
    // A board without a configuration, or one without a name, has no name to match.
    if (name == data.end() || !name->is_string() || !home_->config || home_->config->name.isEmpty())
        return false;
    return QString::fromStdString(name->get<std::string>()) == home_->config->name;
}

bool NewOrderAlert::isKnown(qint64 orderId) const {
    const auto& notified = home_->notifiedOrderIds.get();
    return std::find(notified.begin(), notified.end(), orderId) != notified.end() ||
           std::find(announcing_.begin(), announcing_.end(), orderId) != announcing_.end();
}

QCoro::Task<> NewOrderAlert::handle(nlohmann::json data) {
    QPointer<NewOrderAlert> guard(this);
    if (!data.is_object() || !isThisVendor(data))
        co_return;
    const auto id = data.find("orderId");
    // An unsigned id past the signed range would read as a negative order.
    const bool whole =
        id != data.end() && id->is_number_integer() &&
        !(id->is_number_unsigned() && id->get<std::uint64_t>() > std::uint64_t(INT64_MAX));
    const qint64 orderId = whole ? id->get<qint64>() : 0;
    if (whole && isKnown(orderId))
        co_return;
    if (whole)
        announcing_.push_back(orderId);

    co_await pos::AudioPlayer::instance()->playSystemAlert();
    if (!guard)
        co_return;
    pos::launch(home_->getOrders(), "orders");
    if (!whole)
        co_return;
    std::erase(announcing_, orderId);

    home_->notifiedOrderIds.edit([orderId](std::vector<qint64>& ids) { ids.push_back(orderId); });
    // The dialog is shown before the sound starts, so it reaches the sound through this slot.
    auto sound = std::make_shared<QPointer<pos::SoundPlayback>>();
    NewOrderAlertPresenter::instance()->showNewOrderAlert(orderId, [sound] {
        if (*sound)
            (*sound)->stop();
    });
    *sound = pos::AudioPlayer::instance()->playAppSound();
}

void HomeController::listenToPusher() {
    if (newOrderAlert_ || userType() != userTypeEmployee ||
        !checkPermission({permission::supervisor}))
        return;
    newOrderAlert_ = new NewOrderAlert(this);
    pos::launch(newOrderAlert_->listen(), "real-time announcements");
}
