#include "app/modules/scheduled_payments/scheduled_payments_view.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/scheduled_payments/scheduled_payments_controller.h"
#include "app/modules/scheduled_payments/widgets/payments_tables.h"
#include "app/modules/scheduled_payments/widgets/store_payment.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

enum Page { paymentsPage, ordersPage, loadingPage };

QPushButton* filterBox(const QString& name) {
    auto* box = new QPushButton;
    box->setObjectName(name);
    box->setFixedHeight(56);
    box->setMinimumWidth(110);
    box->setCursor(Qt::PointingHandCursor);
    box->setStyleSheet(QStringLiteral("QPushButton{background:white;border:1px solid #DDDDDD;"
                                      "border-radius:5px;padding:0 8px;color:black}"));
    return box;
}

// A tab shows in the main colour with white text while it is the one shown.
void styleTab(QPushButton* tab, bool shown) {
    tab->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:5px;"
                       "padding:6px 18px;font-weight:bold}")
            .arg(shown ? pos::mainColor.name() : QStringLiteral("white"),
                 shown ? QStringLiteral("white") : QStringLiteral("black"), pos::mainColor.name()));
}

} // namespace

ScheduledPaymentsView::ScheduledPaymentsView()
    : controller_(pos::Registry::find<ScheduledPaymentsController>()) {
    setObjectName(QStringLiteral("scheduledPaymentsView"));
    pos::whiteBackground(this);
    auto& c = *controller_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new pos::CustomizedAppbar(true));

    auto* content = new QWidget;
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(12, 12, 12, 12);
    inner->setSpacing(12);
    inner->addWidget(filterRow());
    inner->addWidget(tabsRow());

    paymentsTable_ = ::paymentsTable(c);
    ordersTable_ = scheduledOrdersTable(c);
    auto* loading = new QWidget;
    auto* centre = new QVBoxLayout(loading);
    centre->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
    body_ = new QStackedWidget;
    body_->setObjectName(QStringLiteral("paymentsBody"));
    body_->insertWidget(paymentsPage, paymentsTable_);
    body_->insertWidget(ordersPage, ordersTable_);
    body_->insertWidget(loadingPage, loading);
    inner->addWidget(body_, 1);
    column->addWidget(content, 1);

    connect(&c.isLoading, &pos::ObservableBase::changed, this, &ScheduledPaymentsView::showBody);
    connect(&c.searchType, &pos::ObservableBase::changed, this, &ScheduledPaymentsView::showBody);
    connect(&c.customers, &pos::ObservableBase::changed, this,
            &ScheduledPaymentsView::showCustomers);
    const auto showDates = [this] {
        fromBox_->setText(controller_->dateFormat(controller_->fromDate()));
        toBox_->setText(controller_->dateFormat(controller_->toDate()));
    };
    connect(&c.fromDate, &pos::ObservableBase::changed, this, showDates);
    connect(&c.toDate, &pos::ObservableBase::changed, this, showDates);
    showDates();
    showBody();
    showCustomers();
}

QWidget* ScheduledPaymentsView::filterRow() {
    auto& c = *controller_;
    // Side by side, sharing the row, while they fit the window; the others on the next line.
    auto* row = new QWidget;
    auto* line = new pos::FlowLayout(row, 10);
    line->setLinesFilled(true);
    // Empty at first even when the route names an order: the filter shows only what is typed.
    orderFilter_ =
        new pos::formTextField({.label = QStringLiteral("رقم الطلب"),
                                .action = [&c](const QString& text) { c.setOrderFilter(text); },
                                .type = pos::KeyboardType::number,
                                .required = false});
    orderFilter_->setObjectName(QStringLiteral("orderFilter"));
    referenceFilter_ =
        new pos::formTextField({.label = QStringLiteral("الرقم المرجعي"),
                                .action = [&c](const QString& text) { c.setTransactionRef(text); },
                                .required = false});
    referenceFilter_->setObjectName(QStringLiteral("referenceFilter"));
    fromBox_ = filterBox(QStringLiteral("fromDateBox"));
    toBox_ = filterBox(QStringLiteral("toDateBox"));
    connect(fromBox_, &QPushButton::clicked, this, [this] { pickDateOf(true); });
    connect(toBox_, &QPushButton::clicked, this, [this] { pickDateOf(false); });
    auto* search = new pos::appButton({.caption = QStringLiteral("بحث"),
                                       .onTap = [&c] { c.search(); },
                                       .height = 56,
                                       .width = 110,
                                       .style = pos::styles{}.normalCustom(Qt::white)});
    search->setObjectName(QStringLiteral("searchButton"));
    pos::disableWhile(search, c.isSearching);
    line->addWidget(orderFilter_);
    line->addWidget(customerSearch());
    line->addWidget(referenceFilter_);
    line->addWidget(fromBox_);
    line->addWidget(toBox_);
    line->addWidget(search);
    return row;
}

QWidget* ScheduledPaymentsView::customerSearch() {
    auto& c = *controller_;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    phoneField_ = new pos::formTextField(
        {.label = QStringLiteral("هاتف العميل"),
         .action = [&c](const QString& text) { pos::launch(c.getCustomers(text), "customers"); },
         .type = pos::KeyboardType::phone,
         .required = false});
    phoneField_->setObjectName(QStringLiteral("phoneField"));
    customersList_ = new QWidget;
    customersList_->setObjectName(QStringLiteral("customersList"));
    customersLayout_ = new QVBoxLayout(customersList_);
    customersLayout_->setContentsMargins(0, 0, 0, 0);
    customersLayout_->setSpacing(0);
    column->addWidget(phoneField_);
    column->addWidget(customersList_);
    return box;
}

QWidget* ScheduledPaymentsView::tabsRow() {
    auto& c = *controller_;
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    paymentsTab_ = new QPushButton(QStringLiteral("الدفعات"));
    paymentsTab_->setObjectName(QStringLiteral("paymentsTab"));
    ordersTab_ = new QPushButton(QStringLiteral("الطلبات"));
    ordersTab_->setObjectName(QStringLiteral("ordersTab"));
    connect(paymentsTab_, &QPushButton::clicked, this, [&c] { c.searchType.set(0); });
    connect(ordersTab_, &QPushButton::clicked, this, [&c] { c.searchType.set(1); });
    auto* create =
        new pos::appButton({.caption = QStringLiteral("انشاء"),
                            .onTap = [&c] { showDefaultAlert(new StorePayment(c.newPayment())); },
                            .height = 40,
                            .width = 110,
                            .style = pos::styles{}.normalCustom(Qt::white)});
    create->setObjectName(QStringLiteral("createButton"));
    line->addWidget(paymentsTab_);
    line->addWidget(ordersTab_);
    line->addStretch(1);
    line->addWidget(create);
    return row;
}

void ScheduledPaymentsView::showCustomers() {
    while (QLayoutItem* item = customersLayout_->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const auto& found = controller_->customers();
    for (size_t row = 0; row < found.size(); ++row) {
        if (row > 0)
            customersLayout_->addWidget(pos::divider());
        const QString text = found[row].text.value_or(QString());
        auto* pick = new pos::textButton({.text = text, .onPressed = [this, row, text] {
                                              phoneField_->input()->setText(text);
                                              controller_->pickCustomer(int(row));
                                          }});
        customersLayout_->addWidget(pick);
    }
    customersList_->setVisible(!found.empty());
}

void ScheduledPaymentsView::showBody() {
    const auto& c = *controller_;
    styleTab(paymentsTab_, c.searchType() == 0);
    styleTab(ordersTab_, c.searchType() == 1);
    body_->setCurrentIndex(c.isLoading() ? loadingPage
                                         : (c.searchType() == 0 ? paymentsPage : ordersPage));
}

// The plain date dialog; a cancel gives today.
void ScheduledPaymentsView::pickDateOf(bool from) {
    QCoro::connect(pos::pickDate(controller_->clock()), this, [this, from](QDateTime picked) {
        (from ? controller_->fromDate : controller_->toDate).set(picked);
    });
}
