#include "app/modules/setting/setting_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/data_parser_catalogue.h"
#include "app/data/online/data_parser_staff.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/enums/master_data_keys.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/task_launcher.h"

#include <QPointer>

SettingController::SettingController(QObject* parent)
    : QObject(parent)
    // Without branches there is nothing to choose from: the screen keeps its indicator, and the
    // user leaves through the bar.
    , restaurantsLoad_({.failureMessage = QStringLiteral("تعذر تحميل الفروع")}, this)
    // A failed load leaves the record shown as it was, in the form and on the board.
    , configLoad_({.failureMessage = QStringLiteral("تعذر تحميل الإعدادات"),
                   .isLoading = &isLoading,
                   .onFailure = pos::FailedLoad::endsLoading},
                  this) {}

void SettingController::onInit() {
    pos::launch(getData(), "settings");
}

QCoro::Task<> SettingController::getData() {
    QPointer<SettingController> guard(this);
    auto showBranches = [this](std::vector<RestaurantModel> list) {
        restaurants.set(std::move(list));
    };
    if (!co_await restaurantsLoad_.run(DataParser().getRestaurants(), showBranches))
        co_return;
    // Never fails: without stores the two drop-downs offer nothing and the rest works.
    std::vector<MasterCodeModel> list =
        co_await InventoryRemoteDatasource().getMasterData(MasterDataKeys::store);
    if (!guard)
        co_return;
    stores.set(std::move(list));
    pos::launch(getConfig(), "the configuration");
}

QCoro::Task<> SettingController::getConfig() {
    const auto& chosen = selectedRestaurant();
    const OptInt branch = chosen ? chosen->id : std::nullopt;
    auto show = [this](ConfigModel record) {
        handToBoard(record);
        config.set(std::move(record));
    };
    co_await configLoad_.run(DataParser().getConfig(branch), show);
}

QCoro::Task<> SettingController::storeConfig() {
    if (isSaving_ || !config())
        co_return;
    QPointer<SettingController> guard(this);
    const ConfigModel record = *config();
    isSaving_ = true;
    isLoading.set(true);
    // Never fails: any outcome but a true "status", a failed request included, is false.
    const bool stored = co_await DataParser().storeConfig(record);
    if (!guard)
        co_return;
    isSaving_ = false;
    if (stored) {
        handToBoard(record);
        // The indicator stays up until the reload has come, so nothing typed meanwhile is lost
        // under the record it brings.
        pos::launch(getConfig(), "reloading the configuration");
        renderSuccess(QStringLiteral("تم حفظ الإعدادات بنجاح"));
    } else {
        // The edits stay in the form for another try; the board keeps the record it had.
        renderError(QStringLiteral("حدثت مشكلة ما, من فضلك تواصل بالدعم"));
    }
    if (!configLoad_.isRunning())
        isLoading.set(false);
}

void SettingController::chooseRestaurant(RestaurantModel restaurant) {
    selectedRestaurant.set(std::move(restaurant));
}

void SettingController::editConfig(const std::function<void(ConfigModel&)>& edit) {
    if (!config())
        return;
    config.edit([&edit](std::optional<ConfigModel>& record) { edit(*record); });
}

void SettingController::handToBoard(ConfigModel record) {
    if (SignedInState* state = SignedInState::tryCurrent())
        state->replaceConfig(std::move(record));
}
