#include "app/modules/inventory_transaction/widgets/transaction_form_parts.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/menu_picker.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/pickers/widgets/select_client_widget.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/observable.h"
#include "platform/ui/overlay.h"
#include "platform/ui/overlay_host.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

namespace transaction_form {

QVBoxLayout* screenBody(QWidget* screen, int margin) {
    pos::whiteBackground(screen);
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new pos::CustomizedAppbar(true));
    auto* body = new QWidget;
    auto* inner = new QVBoxLayout(body);
    inner->setContentsMargins(margin, margin, margin, margin);
    inner->setSpacing(10);
    column->addWidget(body, 1);
    return inner;
}

const std::vector<InvTransactionTypes>& menuOrder() {
    using T = InvTransactionTypes;
    static const std::vector<T> order{T::add, T::issue,       T::damage,         T::init,
                                      T::pos, T::salesreturn, T::purchasereturn, T::recouncile};
    return order;
}

pos::MenuPicker* typeMenu(InvTransactionTypes current,
                          std::function<void(InvTransactionTypes)> onChosen) {
    auto labels = [] {
        QStringList texts;
        for (InvTransactionTypes kind : menuOrder())
            texts << invTransactionLabel(kind);
        return texts;
    };
    auto* menu = new pos::MenuPicker(
        invTransactionLabel(current), labels,
        [onChosen = std::move(onChosen)](int index) { onChosen(menuOrder().at(size_t(index))); });
    menu->setObjectName(QStringLiteral("typeMenu"));
    return menu;
}

pos::DropDownButtonWidget<MasterCodeModel>*
masterChoice(const QString& caption, const std::vector<MasterCodeModel>& entries,
             const std::optional<MasterCodeModel>& value,
             std::function<void(const std::optional<MasterCodeModel>&)> onChanged,
             const std::optional<QString>& placeholder) {
    // The placeholder is an entry of its own so that it can be picked; id -1 never comes from
    // the back-end.
    MasterCodeModel none;
    none.id = -1;
    std::vector<pos::DropDownItem<MasterCodeModel>> items;
    if (placeholder)
        items.push_back({none, *placeholder});
    for (const MasterCodeModel& entry : entries)
        items.push_back({entry, entry.name});
    auto* choice = new pos::DropDownButtonWidget<MasterCodeModel>(
        {.value = value ? value : (placeholder ? std::optional(none) : std::nullopt),
         .items = std::move(items),
         .onChanged =
             [onChanged = std::move(onChanged)](const MasterCodeModel& picked) {
                 onChanged(picked.id == -1 ? std::nullopt : std::optional(picked));
             },
         .caption = caption});
    return choice;
}

pos::DropDownButtonWidget<MasterCodeModel>*
refillChoice(QWidget* slot, const QString& objectName, const QString& caption,
             const std::vector<MasterCodeModel>& entries,
             const std::optional<MasterCodeModel>& value,
             std::function<void(const MasterCodeModel&)> onPicked) {
    auto* choice =
        masterChoice(caption, entries, value, [onPicked = std::move(onPicked)](const auto& picked) {
            if (picked)
                onPicked(*picked);
        });
    choice->setObjectName(objectName);
    refill(slot, choice);
    return choice;
}

void pickClient(std::function<bool(const CustomerSearchModel&)> onClient,
                std::function<bool(const CustomerAddressModel&)> onAddress) {
    pos::OverlayHost* host = pos::OverlayHost::instance();
    if (!host)
        return;
    auto sheet = std::make_shared<QPointer<QWidget>>();
    auto closeWhen = [sheet](bool done) {
        if (done && *sheet)
            pos::Overlay::closeContaining(*sheet);
    };
    *sheet = new SelectClientWidget(
        [onClient, closeWhen](const CustomerSearchModel& client) { closeWhen(onClient(client)); },
        [onAddress, closeWhen](const CustomerAddressModel& address) {
            closeWhen(onAddress(address));
        });
    host->showBottomSheet(*sheet);
}

void onAnyChange(QObject* receiver, std::initializer_list<const pos::ObservableBase*> values,
                 const std::function<void()>& redraw) {
    for (const pos::ObservableBase* value : values)
        QObject::connect(value, &pos::ObservableBase::changed, receiver, redraw);
}

QWidget* slot() {
    auto* place = new QWidget;
    auto* layout = new QHBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    return place;
}

void refill(QWidget* slot, QWidget* content) {
    QLayout* layout = slot->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            // It may be the control whose choice caused the refill.
            old->deleteLater();
        }
        delete item;
    }
    layout->addWidget(content);
}

QWidget* greyBox(QWidget* content) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("greyBox"));
    box->setFixedHeight(45);
    box->setStyleSheet(QStringLiteral("QFrame#greyBox{border:1px solid %1;border-radius:5px}")
                           .arg(pos::greyColor.name()));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(content);
    return box;
}

} // namespace transaction_form
