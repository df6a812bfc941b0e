#include "app/modules/addons/addons_controller.h"

#include "app/data/online/products_remote_datasource.h"
#include "platform/core/task_launcher.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>

AddonsController::AddonsController(QObject* parent)
    : QObject(parent) {}

void AddonsController::onInit() {
    pos::launch(getAddons(), "loading the add-ons");
}

QCoro::Task<> AddonsController::getAddons() {
    auto show = [this](std::vector<AddOns> list) {
        std::stable_sort(list.begin(), list.end(), [](const AddOns& a, const AddOns& b) {
            return a.id.value_or(0) < b.id.value_or(0);
        });
        addons.setRows(std::move(list));
    };
    co_await loads_.run(ProductsRemoteDatasource().getAddOns(), show);
}

QCoro::Task<> AddonsController::updateStatus(qint64 id, int status) {
    QPointer<AddonsController> self(this);
    const pos::HeldRows::Hold held = addons.waiting.hold(id);
    const bool updated = co_await ProductsRemoteDatasource().updateAddonsStatus(id, status);
    if (updated)
        qDebug() << "Add-on status updated successfully in the backend.";
    else
        qWarning() << "Failed to update add-on status in the backend.";
    if (self)
        co_await self->getAddons();
}

QCoro::Task<> AddonsController::deleteAddons(qint64 id) {
    QPointer<AddonsController> self(this);
    const pos::HeldRows::Hold held = addons.waiting.hold(id);
    try {
        co_await ProductsRemoteDatasource().deleteAddons(id);
    } catch (const std::exception& error) {
        qWarning() << "deleting an add-on failed:" << error.what();
    }
    if (self)
        co_await self->getAddons();
}
