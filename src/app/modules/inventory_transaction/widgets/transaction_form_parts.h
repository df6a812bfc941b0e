#pragma once

#include "app/core/widgets/drop_down_button.h"
#include "app/enums/inv_transaction_types.h"
#include "app/models/inventory/master_code_model.h"
#include "app/models/public/customer_search_model.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QObject;
class QVBoxLayout;
class QWidget;

namespace pos {
class MenuPicker;
class ObservableBase;
} // namespace pos

// The pieces the transaction list and the new-transaction form share.
namespace transaction_form {

// Lays a screen out as the wide bar over a body with `margin` on every side; gives the body's
// column.
QVBoxLayout* screenBody(QWidget* screen, int margin);

// The eight kinds in the order the type menu offers them.
const std::vector<InvTransactionTypes>& menuOrder();

// The type menu: the kind's label, and on a press the eight kinds.
pos::MenuPicker* typeMenu(InvTransactionTypes current,
                          std::function<void(InvTransactionTypes)> onChosen);

// A drop-down over master-data entries by name, after `placeholder` (a first item standing for
// no entry, such as "الكل") when one is given.
pos::DropDownButtonWidget<MasterCodeModel>*
masterChoice(const QString& caption, const std::vector<MasterCodeModel>& entries,
             const std::optional<MasterCodeModel>& value,
             std::function<void(const std::optional<MasterCodeModel>&)> onChanged,
             const std::optional<QString>& placeholder = std::nullopt);

// Fills `slot` with a choice over `entries`, without an empty one; `onPicked` hears each entry
// picked.
pos::DropDownButtonWidget<MasterCodeModel>*
refillChoice(QWidget* slot, const QString& objectName, const QString& caption,
             const std::vector<MasterCodeModel>& entries,
             const std::optional<MasterCodeModel>& value,
             std::function<void(const MasterCodeModel&)> onPicked);

// Opens the client picker in a bottom sheet; each pick goes to the host, and the sheet closes
// when the host says it has what it needs (true).
void pickClient(std::function<bool(const CustomerSearchModel&)> onClient,
                std::function<bool(const CustomerAddressModel&)> onAddress);

// Runs `redraw` whenever one of the values changes, while `receiver` lives.
void onAnyChange(QObject* receiver, std::initializer_list<const pos::ObservableBase*> values,
                 const std::function<void()>& redraw);

// A place in a layout whose content is built anew when what it shows changes.
QWidget* slot();
void refill(QWidget* slot, QWidget* content);

// The grey-bordered box, 44.8 high, that a date button or a total sits in.
QWidget* greyBox(QWidget* content);

} // namespace transaction_form
