/*
 * Builds the drop-downs that filter the review, and the wide panel that stacks them with a date
 * range and four buttons. Each drop-down takes its starting value from a controller observable and
 * writes the pick back to it, without requesting anything. Those fed by loaded lists sit in a
 * holder that builds them anew when the list changes, the current choice being read again from the
 * controller. Search and export are launched straight from their buttons, while collecting and
 * closing the day go through the controller's confirmations. The controller is held by reference
 * throughout, so it must outlive these widgets.
 */
#include "app/modules/treasury_review/widgets/treasury_filters.h"

#include "app/core/constants/order_choices.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/modules/treasury_review/treasury_review_controller.h"
#include "platform/core/task_launcher.h"

#include <QVBoxLayout>

namespace {

// Item values are themselves optional, so that an empty value can be a choice the user picks.
template <typename T> using Items = std::vector<pos::DropDownItem<std::optional<T>>>;

// A drop-down whose every item, "الكل" included, sets the filter: "الكل" clears it.
template <typename T>
QWidget* filterDropDown(const QString& caption, Items<T> items,
                        pos::Observable<std::optional<T>>& bound, const QString& name) {
    // The outer optional says that a value is given, the inner one is the filter itself. An empty
    // filter therefore arrives as a present value holding nothing, which is equal to the value of
    // the "الكل" item. The observable is read here once, as the box is built.
    auto* box = new pos::DropDownButtonWidget<std::optional<T>>(
        {.value = std::optional<std::optional<T>>(bound()),
         .items = std::move(items),
         .onChanged = [&bound](const std::optional<T>& value) { bound.set(value); },
         .caption = caption});
    box->setObjectName(name);
    return box;
}

// Holds a drop-down built from a list, built again whenever the list changes.
template <typename List>
QWidget* following(const pos::Observable<List>& list, std::function<QWidget*()> build) {
    // The holder keeps its place in the outer layout while the drop-down inside it is replaced, so
    // a list that arrives late does not shift the order of the filters.
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto fill = [holder, layout, build = std::move(build)] {
        // takeAt() hands over the layout item, which has to be deleted here, but not its widget.
        // The widget is left to the event loop, as the change may have come while it was handling
        // an event.
        while (QLayoutItem* item = layout->takeAt(0)) {
            if (item->widget())
                item->widget()->deleteLater();
            delete item;
        }
        layout->addWidget(build());
    };
    // The first fill shows a drop-down even while the list is still empty; the connection then
    // refills it on each change and ends with the holder.
    fill();
    QObject::connect(&list, &pos::ObservableBase::changed, holder, fill);
    return holder;
}

template <typename T> pos::DropDownItem<std::optional<T>> allItem() {
    return {std::optional<T>(), QStringLiteral("الكل")};
}

// A missing part becomes empty text but the space stays: "A" with no last name gives "A" followed
// by a space.
QString fullName(const OptText& first, const OptText& last) {
    return first.value_or(QString()) + QLatin1Char(' ') + last.value_or(QString());
}

// No "الكل" is added here: these lists offer a clearing entry only if the entries passed in
// contain one.
Items<QString> choiceItems(const std::vector<ChoiceEntry>& entries) {
    Items<QString> items;
    for (const ChoiceEntry& entry : entries)
        items.push_back({entry.value, entry.label});
    return items;
}

// A drop-down of records by their ids: "الكل" and one entry a record; a pick stores the record.
template <typename T>
QWidget* recordFilter(const QString& caption, const pos::Observable<std::vector<T>>& records,
                      pos::Observable<std::optional<T>>& bound,
                      std::function<QString(const T&)> text, const QString& name) {
    // The caption, the text function and the name are copied because the builder runs again after
    // this call has returned; the two observables are referenced and must outlive the holder.
    return following(records, [=, &records, &bound] {
        Items<qint64> items{allItem<qint64>()};
        for (const T& record : records())
            items.push_back({record.id, text(record)});
        // The selected id comes from the stored record, not from the list, so a rebuild with a new
        // list keeps the choice.
        auto* box = new pos::DropDownButtonWidget<OptInt>(
            {.value = std::optional<OptInt>(bound() ? bound()->id : std::nullopt),
             .items = std::move(items),
             .onChanged =
                 [&records, &bound](const OptInt& id) {
                     // The id is turned back into a record from the list as it stands at the
                     // moment of the pick. "الكل" carries no id, so nothing matches and an empty
                     // value is stored, which clears the filter. Should two records share an id,
                     // the later one is stored.
                     std::optional<T> picked;
                     for (const T& record : records())
                         if (id && record.id == id)
                             picked = record;
                     bound.set(std::move(picked));
                 },
             .caption = caption});
        box->setObjectName(name);
        return static_cast<QWidget*>(box);
    });
}

// A hall worker without a name still gets an entry, with blank text.
QWidget* waiterFilter(TreasuryReviewController& c) {
    return recordFilter<MasterData>(
        QStringLiteral("عامل الصالة"), c.waiters, c.selectedWaiter,
        [](const MasterData& waiter) { return waiter.name.value_or(QString()); },
        QStringLiteral("waiterFilter"));
}

QWidget* deliveryManFilter(TreasuryReviewController& c) {
    return recordFilter<DeliveryMenModel>(
        QStringLiteral("عامل التوصيل"), c.deliveryMen, c.selectedDeliveryMan,
        [](const DeliveryMenModel& man) { return fullName(man.fName, man.lName); },
        QStringLiteral("deliveryManFilter"));
}

// Three states in one optional: empty for "الكل", 0 for not collected, 1 for collected. Zero is a
// real choice here and must not be treated as no filter.
QWidget* collectionFilter(TreasuryReviewController& c) {
    return filterDropDown<qint64>(QStringLiteral("حالة التحصيل"),
                                  {allItem<qint64>(),
                                   {OptInt(0), QStringLiteral("لم يتم التحصيل")},
                                   {OptInt(1), QStringLiteral("تم التحصيل")}},
                                  c.cashCollectedFilter, QStringLiteral("collectionFilter"));
}

} // namespace

// `withAll` decides both the caption and the clearing entry. Without it, an empty cashier id
// matches no item, and the list has no entry that returns to it.
QWidget* cashierFilter(TreasuryReviewController& c, bool withAll) {
    return following(c.employees, [&c, withAll] {
        Items<qint64> items;
        if (withAll)
            items.push_back(allItem<qint64>());
        for (const EmployeeModel& employee : c.employees())
            items.push_back({employee.id, fullName(employee.fName, employee.lName)});
        return filterDropDown<qint64>(withAll ? QStringLiteral("الكاشير") : QString(),
                                      std::move(items), c.selectedCashierId,
                                      QStringLiteral("cashierFilter"));
    });
}

// The states are a fixed list, so no holder is needed: the box is built once.
QWidget* statusFilter(TreasuryReviewController& c, bool captioned) {
    return filterDropDown<QString>(captioned ? QStringLiteral("حالة الطلب") : QString(),
                                   choiceItems(orderStatuses()), c.selectedStatus,
                                   QStringLiteral("statusFilter"));
}

QWidget* orderTypeFilter(TreasuryReviewController& c, bool captioned) {
    return filterDropDown<QString>(captioned ? QStringLiteral("نوع الطلب") : QString(),
                                   choiceItems(orderTypes()), c.selectedOrderType,
                                   QStringLiteral("orderTypeFilter"));
}

TreasuryFilters::TreasuryFilters(TreasuryReviewController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    setObjectName(QStringLiteral("treasuryFilters"));
    auto& c = controller_;
    // The callback reads the boxes through range_, so it depends on this assignment, and it
    // dereferences both dates and both times, which must be present by then.
    range_ =
        new pos::DateRangeFilter({.from = c.fromDate().date(),
                                  .to = c.toDate().date(),
                                  .onCancel = pos::OnCancel<QDate>::now(),
                                  .fromTime = c.fromTime(),
                                  .toTime = c.toTime(),
                                  .searchButton = false,
                                  .orientation = Qt::Vertical,
                                  .onChanged =
                                      [this] {
                                          auto& c = controller_;
                                          // Day and time are stored apart, the day at midnight. A
                                          // start of 3 May at 14:30 becomes fromDate 3 May 00:00
                                          // and fromTime 14:30. All four values are written on any
                                          // change, whichever box moved.
                                          c.fromDate.set(QDateTime(*range_->from(), QTime(0, 0)));
                                          c.toDate.set(QDateTime(*range_->to(), QTime(0, 0)));
                                          c.fromTime.set(*range_->fromTime());
                                          c.toTime.set(*range_->toTime());
                                      }},
                                 nullptr, c.clock());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    column->addWidget(range_);
    // The permission is checked once, while the panel is built; a later change of rights would not
    // add or remove the box.
    if (TreasuryReviewController::mayFilterByOrderType())
        column->addWidget(orderTypeFilter(c, true));
    column->addWidget(statusFilter(c, true));
    column->addWidget(cashierFilter(c, true));
    if (isResetaurant())
        column->addWidget(waiterFilter(c));
    column->addWidget(deliveryManFilter(c));
    column->addWidget(collectionFilter(c));
    column->addWidget(buttons());
    column->addStretch(1);
}

QWidget* TreasuryFilters::buttons() {
    auto& c = controller_;
    const pos::TextStyle caption = pos::styles{}.normalCustom(Qt::white);
    // The style is captured by reference, which holds because make() is used only inside this
    // function. The tap handler is moved into the button.
    auto make = [&caption](const QString& text, const QString& name, std::function<void()> onTap) {
        auto* button = new pos::appButton(
            {.caption = text, .onTap = std::move(onTap), .height = 40, .style = caption});
        button->setObjectName(name);
        return button;
    };
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);
    auto* search = make(QStringLiteral("بحث"), QStringLiteral("searchButton"),
                        [&c] { pos::launch(c.getOrders(), "treasury orders"); });
    // Search and export watch the same flag, so either one running disables both buttons.
    pos::disableWhile(search, c.isSearching);
    column->addWidget(search);
    auto* report = make(QStringLiteral("استخراج Excel"), QStringLiteral("exportButton"),
                        [&c] { pos::launch(c.exportToExcel(), "orders report"); });
    pos::disableWhile(report, c.isSearching);
    column->addWidget(report);
    // These two open a confirmation instead of launching the task. They share isCollecting, so a
    // collection also blocks closing the day, and the reverse.
    auto* collect = make(QStringLiteral("تم التحصيل"), QStringLiteral("collectButton"),
                         [&c] { c.confirmCashCollected(); });
    auto* close = make(QStringLiteral("تقفيل الوردية"), QStringLiteral("closeDayButton"),
                       [&c] { c.confirmCloseDay(); });
    column->addWidget(collect);
    column->addWidget(close);
    pos::disableWhile(collect, c.isCollecting);
    pos::disableWhile(close, c.isCollecting);
    return box;
}
