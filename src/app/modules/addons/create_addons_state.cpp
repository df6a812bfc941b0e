#include "app/modules/addons/create_addons_state.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/products_remote_datasource.h"
#include "app/modules/addons/addons_controller.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QDebug>
#include <QPointer>
#include <QScopeGuard>

CreateAddonsState::CreateAddonsState(std::optional<AddOns> addOn, QObject* parent)
    : QObject(parent)
    , addOn_(std::move(addOn)) {
    if (addOn_) {
        name_ = addOn_->name;
        if (addOn_->price)
            price_ = Number(*addOn_->price);
    }
}

QCoro::Task<> CreateAddonsState::save() {
    if (saving() || !formKey.validate())
        co_return;
    QPointer<CreateAddonsState> self(this);
    saving.set(true);
    auto done = qScopeGuard([self] {
        if (self)
            self->saving.set(false);
    });
    bool stored = false;
    try {
        const OptInt id = addOn_ ? addOn_->id : std::nullopt;
        const QString name = name_.value_or(QString());
        stored = co_await ProductsRemoteDatasource().storeAddons(id, name, price_);
    } catch (const std::exception& error) {
        qWarning() << "storing an add-on failed:" << error.what();
    }
    if (!self)
        co_return;
    if (!stored) {
        renderError(QStringLiteral("حدث خطأ ما"));
        co_return;
    }
    Q_EMIT saved();
    renderSuccess(QStringLiteral("تمت الحفظ بنجاح"));
    if (auto* screen = pos::Registry::tryFind<AddonsController>())
        pos::launch(screen->getAddons(), "the add-ons");
}
