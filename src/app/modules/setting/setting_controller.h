#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/inventory/master_code_model.h"
#include "app/models/public/config_model.h"
#include "app/models/public/restaurant_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The vendor's or a branch's configuration, loaded, edited and stored whole. The form edits the
// screen's own copy: the rest of the application is handed a record only once it has been
// loaded or saved, never an edit that has not been saved.
class SettingController : public QObject {
    Q_OBJECT
public:
    explicit SettingController(QObject* parent = nullptr);

    // The record shown and edited; none until the first load has come.
    pos::Observable<std::optional<ConfigModel>> config{std::nullopt};
    // The vendor's branches, offered in "الفروع".
    pos::Observable<std::vector<RestaurantModel>> restaurants;
    // The branch chosen in "الفروع"; none for the vendor's own configuration.
    pos::Observable<std::optional<RestaurantModel>> selectedRestaurant{std::nullopt};
    // Set while a load or a save runs.
    pos::Observable<bool> isLoading{true};
    // The stores (master data of the store kind), offered for the two stores of the record.
    pos::Observable<std::vector<MasterCodeModel>> stores;

    // Starts getData without waiting for it.
    void onInit();
    // The branches, then the stores, then the configuration without a branch.
    QCoro::Task<> getData();
    // The configuration of the chosen branch; the latest load's record wins.
    QCoro::Task<> getConfig();
    // Stores the record as edited; a stored record goes to the rest of the application at once,
    // then the same branch is loaded again.
    QCoro::Task<> storeConfig();

    // Only chooses: nothing loads until "بحث".
    void chooseRestaurant(RestaurantModel restaurant);
    // Writes an edit of the form into the screen's copy; nothing while no record is shown.
    void editConfig(const std::function<void(ConfigModel&)>& edit);

private:
    // Hands a loaded or saved record to whoever is signed in; without a board it stays here.
    static void handToBoard(ConfigModel record);

    pos::LatestLoad restaurantsLoad_;
    pos::LatestLoad configLoad_;
    bool isSaving_ = false;
};
