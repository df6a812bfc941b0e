/*
 * Builds the market sale screen and wires it to one NewOrderController, which holds the sale
 * itself; the view keeps widget pointers and no amounts. The constructor puts the product picker
 * beside a column made of optionRow, the cart table, orderChoices and totals. A tap writes to the
 * controller, and the widgets follow the controller's values and signals, so a change made
 * elsewhere shows here too. Amounts are worked out afresh in showTotals from the cart and the
 * controller's terms. Several callbacks hold a QPointer to the controller and do nothing once it
 * is gone.
 */
#include "app/modules/new_order/widgets/market_pos_view.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/permission_keys.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/logo.h"
#include "app/core/widgets/search_component.h"
#include "app/core/widgets/switch_button.h"
#include "app/modules/inventory_transaction/widgets/transaction_form_parts.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/market_selected_items_list_widget.h"
#include "app/modules/pickers/widgets/search_products_widget.h"
#include "app/modules/pickers/widgets/select_client_widget.h"
#include "platform/core/dialog_service.h"
#include "platform/core/installation_settings.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

QString marketAmount(const nlohmann::ordered_json& totals, const char* key) {
    const auto found = totals.find(key);
    if (found == totals.end() || !found->is_string())
        return QString();
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

// The methods here use controller_ without a check, so the controller must outlive the view. The
// three builder methods return widgets without a parent; the layouts they are added to hand them
// over to this view.
MarketPosView::MarketPosView(NewOrderController& controller, pos::Clock& clock, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    setObjectName(QStringLiteral("marketPosView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A market cashier starts and ends the day here: there is nowhere to go back to.
    column->addWidget(new pos::CustomizedAppbar(!isMarketCashier()));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    // The picker's callback goes through a QPointer, which turns null when the controller is
    // destroyed; a tap after that is ignored.
    QPointer<NewOrderController> till(&controller_);
    picker_ = new SearchProductsWidget(
        [till](const MealModel& meal) {
            if (till)
                till->selectMeal(meal);
        },
        false, clock);
    picker_->setObjectName(QStringLiteral("marketPicker"));
    row->addWidget(picker_, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(optionRow());
    items_ = new MarketSelectedItemsListWidget(controller_);
    side->addWidget(items_, 1);
    side->addWidget(pos::divider());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(orderChoices(), 1);
    bottom->addWidget(totals(), 1);
    side->addLayout(bottom);
    // The picker has stretch 1 and this side has 2, so of 900 free pixels the side gets about 600,
    // as far as the minimum sizes allow it.
    row->addLayout(side, 2);
    column->addLayout(row, 1);
}

// The switch and the clear icon do not touch the cart table. They pass the wish on to the
// controller, and the table changes with the controller's cart.
QWidget* MarketPosView::optionRow() {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    QPointer<NewOrderController> till(&controller_);
    wholesale_ =
        new pos::SwitchButton({.value = controller_.isWholesale(), .onChanged = [till](bool on) {
                                   if (till)
                                       till->isWholesale.set(on);
                               }});
    wholesale_->setObjectName(QStringLiteral("wholesale"));
    layout->addWidget(wholesale_);
    layout->addWidget(new pos::label(QStringLiteral("بيع جملة")));
    // The switch writes isWholesale and also follows it, so a value set from elsewhere moves the
    // switch. wholesale_ must be assigned before this line, being both the context and the target.
    pos::follow(controller_.isWholesale, wholesale_, [this](bool on) { wholesale_->setValue(on); });

    auto* clear = new pos::iconButton(
        {.onTap =
             [till] {
                 areYouSure(
                     [till] {
                         // The question is closed before the till is tested, so it goes away even
                         // when the controller is already gone. The cart is cleared only from this
                         // callback, not by the tap on the icon.
                         pos::DialogService::instance()->closeTopDialog();
                         if (till)
                             till->unsetData();
                     },
                     QStringLiteral("هل انت متأكد من حذف كل العناصر؟"), QStringLiteral("تنبيه"));
             },
         .icon = QStringLiteral("delete"),
         .color = pos::redColor});
    clear->setObjectName(QStringLiteral("clearCart"));
    layout->addWidget(clear);
    layout->addStretch(1);
    auto* logo = new QLabel;
    logo->setPixmap(pos::logoPixmap(48));
    layout->addWidget(logo);
    return holder;
}

// What the two lists offer is settled here, where the permission is read once. A permission that
// changes later does not alter a view that is already built.
QWidget* MarketPosView::orderChoices() {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    QPointer<NewOrderController> till(&controller_);

    client_ = new pos::SearchComponent(
        {.hint = QStringLiteral("العميل (A)"), .onTap = [this] { openClients(); }});
    client_->setObjectName(QStringLiteral("marketClient"));
    column->addWidget(client_);
    // With no client chosen the field is handed nullopt, so that the name of an earlier client
    // does not stay behind.
    const auto showClient = [this] {
        const auto& client = controller_.selectedCustomer();
        client_->setText(client ? client->text : std::nullopt);
    };
    pos::follow(controller_.selectedCustomer, client_, showClient);
    // Run once by hand, so that a client chosen before the view was built is shown too.
    showClient();

    // This permission adds delivery to the order types and cash on delivery to the payments.
    // Without it the cashier has one order type, takeaway, and two payments; with it there are two
    // and three.
    const bool callcenter = checkPermission({permission::callcenter});
    std::vector<pos::DropDownItem<OrderTypes>> types;
    if (callcenter)
        types.push_back({OrderTypes::delivery, QStringLiteral("توصيل")});
    types.push_back({OrderTypes::takeaway, QStringLiteral("تيك اواي")});
    auto* type =
        new pos::DropDownButtonWidget<OrderTypes>({.value = controller_.orderType(),
                                                   .items = std::move(types),
                                                   .onChanged =
                                                       [till](const OrderTypes& chosen) {
                                                           if (!till)
                                                               return;
                                                           // The value is set before update(), so whatever
                                                           // reacts to the update already reads the new order
                                                           // type.
                                                           till->orderType.set(chosen);
                                                           till->update();
                                                       },
                                                   .caption = QStringLiteral("نوع الطلب")});
    type->setObjectName(QStringLiteral("marketOrderType"));
    // Brings the list in line when the order type is changed by something other than this list.
    pos::follow(controller_.orderType, type,
                [type](const OrderTypes& value) { type->setValue(value); });

    std::vector<pos::DropDownItem<PaymentMethod>> payments{
        {PaymentMethod::cash, QStringLiteral("كاش")},
        {PaymentMethod::visa, QStringLiteral("فيزا")}};
    if (callcenter)
        payments.push_back({PaymentMethod::cashOnDelivery, QStringLiteral("كاش عند التوصيل")});
    // Works as the order type list does: the choice is stored first, update() comes after it, and
    // the follow below carries outside changes back into the list.
    auto* payment =
        new pos::DropDownButtonWidget<PaymentMethod>({.value = controller_.paymentMethod(),
                                                      .items = std::move(payments),
                                                      .onChanged =
                                                          [till](const PaymentMethod& chosen) {
                                                              if (!till)
                                                                  return;
                                                              till->paymentMethod.set(chosen);
                                                              till->update();
                                                          },
                                                      .caption = QStringLiteral("وسيلة الدفع")});
    payment->setObjectName(QStringLiteral("marketPayment"));
    pos::follow(controller_.paymentMethod, payment,
                [payment](const PaymentMethod& value) { payment->setValue(value); });
    // Side by side while they fit, the payment under the order type in a narrow window.
    auto* choices = new QWidget;
    auto* choicesLine = new pos::FlowLayout(choices, 6);
    choicesLine->setItemsOnLineBottom(true);
    choicesLine->setLinesFilled(true);
    choicesLine->addWidget(type);
    choicesLine->addWidget(payment);
    column->addWidget(choices);

    confirm_ = new pos::appButton({.caption = QStringLiteral("تأكيد وطباعة"),
                                   .onTap = [this] { confirmAndPrint(); },
                                   .height = 45,
                                   .icon = QStringLiteral("print")});
    confirm_->setObjectName(QStringLiteral("confirmAndPrint"));
    // The button is off while an order is being sent, so a second press does not start another
    // sale.
    pos::disableWhile(confirm_, controller_.isLoading);
    column->addWidget(confirm_);
    column->addStretch(1);
    return holder;
}

// Builds a shaded box with the quantity and the grand total, and under it five rows of caption and
// amount. The amount labels are made empty; showTotals writes them, and the connections at the end
// settle when it runs.
QWidget* MarketPosView::totals() {
    const pos::styles s;
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    auto* box = new QWidget;
    auto* boxRow = new QHBoxLayout(box);
    quantityTotal_ = new pos::labelStyle({}, s.normalBold);
    quantityTotal_->setObjectName(QStringLiteral("marketQuantityTotal"));
    grandTotal_ = new pos::labelStyle({}, s.normalBold);
    grandTotal_->setObjectName(QStringLiteral("marketGrandTotal"));
    boxRow->addWidget(quantityTotal_);
    boxRow->addWidget(grandTotal_);
    box->setObjectName(QStringLiteral("marketTotalsBox"));
    // The id selector keeps the grey background and the round corners on the box itself. A rule
    // without it would also reach the labels inside.
    box->setStyleSheet(QStringLiteral("QWidget#marketTotalsBox { background: #EEEEEE; "
                                      "border-radius: 5px; }"));
    column->addWidget(box);
    for (const QString& caption :
         {QStringLiteral("اجمالي الوجبات"), QStringLiteral("الخدمة"), QStringLiteral("التوصيل"),
          QStringLiteral("ضريبة القيمة المضافة"), QStringLiteral("الإجمالي")}) {
        // A narrow column wraps a caption ("ضريبة القيمة المضافة") over two lines; a figure is
        // never cut.
        pos::TextStyle wrapped = s.normal;
        wrapped.overflow = pos::TextOverflow::wrap;
        auto* line = new QHBoxLayout;
        line->addWidget(new pos::labelStyle(caption, wrapped), 1);
        auto* value = new pos::labelStyle({}, wrapped);
        value->setWordWrap(false);
        value->setObjectName(QStringLiteral("marketTotalRow"));
        // The labels are stored in the order of the captions, and showTotals pairs them with its
        // keys by index: the second caption gets "service". A new caption needs a new key at the
        // same place.
        totalRows_.push_back(value);
        line->addWidget(value);
        column->addLayout(line);
    }
    column->addStretch(1);
    // Four sources lead to the same recalculation, because the totals depend on more than the
    // cart: the update signal, the delivery fee text, the cart's rows, and the order type with the
    // discount values. Several runs in a row do no harm, as showTotals just overwrites the texts.
    connect(&controller_, &NewOrderController::updated, this, [this] { showTotals(); });
    connect(&controller_.deliveryFeeController, &pos::TextController::textChanged, this,
            [this] { showTotals(); });
    pos::onRowsChanged(controller_.cart, this, [this] { showTotals(); });
    pos::follow({&controller_.orderType, &controller_.discount, &controller_.discountType}, this,
                [this] { showTotals(); });
    return holder;
}

// Takes the cart lines once and uses them for both the receipt and the quantity, so the two speak
// of the same cart. The delivery fee goes in along with a flag that tells whether the order is a
// delivery.
void MarketPosView::showTotals() {
    const std::vector<SelectedMealModel> lines = controller_.cartLines();
    const nlohmann::ordered_json receipt = calculateTotalReceipt(
        controller_.deliveryFee(), controller_.orderType() == OrderTypes::delivery, lines,
        controller_.receiptTerms());
    // The quantity is written with two decimals: 3 shows as 3.00 and 1.5 as 1.50.
    quantityTotal_->setText(QStringLiteral("الكمية: ") +
                            QString::number(calculateTotalQTY(lines).toDouble(), 'f', 2));
    grandTotal_->setText(QStringLiteral("الاجمالي: ") + marketAmount(receipt, "total"));
    // The suffix goes on the rows below; the grand total above is shown without it. A row whose
    // amount is missing shows the suffix alone.
    const QString suffix = QLatin1Char(' ') + pos::installationSettings().currencySuffix;
    // These keys stand in the order of the captions in totals(), five of each. The loop is bounded
    // by totalRows_, so a label without a key would read past the end of this array. The last row
    // repeats the amount of the box.
    const char* keys[] = {"sub_total", "service", "delivery", "taxes", "total"};
    for (size_t i = 0; i < totalRows_.size(); ++i)
        totalRows_[i]->setText(marketAmount(receipt, keys[i]) + suffix);
}

// An empty cart ends here with an error alert, and no order is placed.
void MarketPosView::confirmAndPrint() {
    if (controller_.cart.empty()) {
        pos::DialogService::instance()->showAlert(pos::AlertKind::error,
                                                  QStringLiteral("القائمة فارغة"));
        return;
    }
    // The outcome is not looked at here: the task goes to pos::launch, and the button's state
    // follows isLoading meanwhile.
    pos::launch(controller_.placeOrder(true), "the market sale");
}

// Shows the client picker in a dialog. Choosing a client tells the controller and does not close
// the dialog from here, so an address can still be chosen; choosing an address tells the
// controller and then closes it.
void MarketPosView::openClients() {
    QPointer<NewOrderController> till(&controller_);
    // The picker closes its own dialog once it has handed over an address.
    auto shown = std::make_shared<QPointer<QWidget>>();
    // The address callback is written before the picker exists, so it shares a pointer that is
    // filled in after the constructor returns. The inner QPointer turns null when the picker is
    // destroyed, and then nothing is closed.
    auto* picker = new SelectClientWidget(
        [till](const CustomerSearchModel& client) {
            if (till)
                till->pickMarketClient(client);
        },
        [till, shown](const CustomerAddressModel& address) {
            if (till)
                till->pickMarketAddress(address);
            if (*shown)
                pos::Overlay::closeContaining(*shown);
        });
    *shown = picker;
    showDefaultAlert(picker);
}
