#include "app/modules/order_details/widgets/food_list.h"

#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/sizer.h"
#include "app/core/widgets/text_cell_delegate.h"
#include "app/modules/order_details/order_details_controller.h"
#include "app/modules/order_details/order_lines_model.h"
#include "app/modules/order_details/widgets/order_cards.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Two lines of a cell: the narrow screen's columns wrap their names and add-ons.
constexpr int kLineHeight = 60;
constexpr int kLinesMinimumWidth = 420;
// The filled button is 56 high elsewhere; here it sits lighter under the summary.
constexpr int kPaidButtonHeight = 43;

const QColor kBlue{0x21, 0x96, 0xF3};
const QColor kOrange{0xFF, 0x98, 0x00};

QString text(const OptText& value) {
    return value.value_or(QString());
}

// An icon before a line of text.
QWidget* iconLine(const QString& icon, const QColor& color, QWidget* content) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel;
    picture->setPixmap(pos::materialIcon(icon, color, 20).pixmap(20, 20));
    row->addWidget(picture);
    row->addWidget(content, 1);
    return line;
}

pos::labelStyle* named(pos::labelStyle* label, const char* name) {
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

labelValue::labelValue(const QString& label, const QString& value, QWidget* parent)
    : QWidget(parent)
    , label_(label)
    , value_(value) {
    setObjectName(QStringLiteral("labelValue"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    auto* cells = new QHBoxLayout;
    const pos::styles s;
    cells->addWidget(new pos::labelStyle(label, s.normalBold), 1);
    cells->addWidget(startLine(value), 1);
    column->addLayout(cells);
    column->addWidget(pos::divider());
}

actionLink::actionLink(const QString& caption, const QColor& color, const QString& icon,
                       QWidget* parent)
    : QPushButton(caption, parent) {
    setCursor(Qt::PointingHandCursor);
    setIcon(pos::materialIcon(icon, color, 18));
    setIconSize(QSize(18, 18));
    setFont(pos::styles{}.normalCustom(color).font());
    setStyleSheet(QStringLiteral("QPushButton{color:%1;background:white;border:1px solid %1;"
                                 "border-radius:12px;padding:4px 10px}"
                                 "QPushButton:pressed{background:#F5F5F5}"
                                 "QPushButton:disabled{color:#BDBDBD;border-color:#BDBDBD}")
                      .arg(color.name()));
}

foodList::foodList(OrderDetailsController& controller, const Order& order,
                   std::function<void()> onTrack, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("foodList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    column->addWidget(actionRow(controller, std::move(onTrack)));
    column->addWidget(summary(order));
    if (controller.showPaidButton())
        column->addWidget(paidButton(controller));
    column->addWidget(pos::divider());
    column->addWidget(linesTable(order));
    column->addStretch(1);
}

QWidget* foodList::actionRow(OrderDetailsController& controller, std::function<void()> onTrack) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("actionRow"));
    // The links run on to a second line on a narrow screen.
    auto* line = new pos::FlowLayout(row, 8);
    line->setContentsMargins(0, 0, 0, 0);
    const auto add = [line](const char* name, const QString& caption, const QColor& color,
                            const QString& icon, std::function<void()> onTap) {
        auto* link = new actionLink(caption, color, icon);
        link->setObjectName(QLatin1String(name));
        connect(link, &QPushButton::clicked, link, [onTap = std::move(onTap)] { onTap(); });
        line->addWidget(link);
        return link;
    };
    add("trackLink", QStringLiteral("تتبع على الخريطة"), pos::mainColor,
        QStringLiteral("delivery_dining"), std::move(onTrack));
    OrderDetailsController* details = &controller;
    if (controller.canPrint())
        add("printLink", QStringLiteral("طباعة فاتورة"), kBlue, QStringLiteral("print"),
            [details] { details->printOrder(); });
    if (controller.canEdit())
        add("editLink", QStringLiteral("تعديل الطلب"), kOrange, QStringLiteral("edit"),
            [details] { details->editOrder(); });
    if (controller.canCancel()) {
        QPushButton* cancel = add("cancelLink", QStringLiteral("الغاء الطلب"), pos::redColor,
                                  QStringLiteral("close"), [details] { details->confirmCancel(); });
        pos::disableWhile(cancel, controller.isSending);
    }
    return row;
}

QWidget* foodList::summary(const Order& order) {
    auto* halves = new QWidget;
    auto* row = new QHBoxLayout(halves);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    const pos::styles s;

    auto* start = new QVBoxLayout;
    start->setSpacing(8);
    auto* code = new QHBoxLayout;
    code->addWidget(new pos::labelStyle(QStringLiteral("رقم التعريف الخاص بالطلب"), s.normal));
    code->addWidget(
        named(new pos::labelStyle(QStringLiteral("#") + order.orderCode, s.subtitle), "orderCode"),
        1);
    start->addLayout(code);
    if (order.scheduleAt)
        start->addWidget(
            iconLine(QStringLiteral("star"), pos::redColor,
                     named(startLine(QStringLiteral(" مجدول في:  ") + isolated(*order.scheduleAt)),
                           "scheduledAt")));
    start->addWidget(iconLine(QStringLiteral("calendar_today"), Qt::darkGray,
                              named(startLine(isolated(text(order.createdAt))), "createdAt")));
    auto* restaurant = new QWidget;
    auto* restaurantRow = new QHBoxLayout(restaurant);
    restaurantRow->setContentsMargins(0, 0, 0, 0);
    restaurantRow->addWidget(new pos::labelStyle(QStringLiteral("مطعم: "), s.normal));
    auto* box = new QLabel(QStringLiteral("--"));
    box->setStyleSheet(QStringLiteral("QLabel{background:#DCEDC8;border-radius:4px;"
                                      "padding:2px 12px}"));
    restaurantRow->addWidget(box);
    restaurantRow->addStretch(1);
    start->addWidget(iconLine(QStringLiteral("restaurant"), Qt::darkGray, restaurant));
    start->addWidget(iconLine(QStringLiteral("edit"), Qt::darkGray,
                              named(startLine(text(order.orderNote)), "orderNote")));
    start->addStretch(1);
    row->addLayout(start, 1);

    auto* end = new QVBoxLayout;
    end->setSpacing(0);
    const bool paid = order.paymentStatus == QLatin1String("paid");
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("حالة"), text(order.orderStatus)},
        {QStringLiteral("طريقة الدفع والسداد"), text(order.paymentMethod)},
        {QStringLiteral("حالة السداد"),
         paid ? QStringLiteral("تم السداد") : QStringLiteral("لم يتم السداد")},
        {QStringLiteral("نوع الطلب"), text(order.orderType)},
        {QStringLiteral("الملاحظات"), text(order.orderNote)},
        {QStringLiteral("الاجمالي"),
         order.orderAmount ? pos::decimalText(*order.orderAmount) : QString()},
    };
    for (const auto& [label, value] : rows)
        end->addWidget(new labelValue(label, value));
    end->addStretch(1);
    row->addLayout(end, 1);
    return halves;
}

QWidget* foodList::paidButton(OrderDetailsController& controller) {
    OrderDetailsController* details = &controller;
    auto* button = new pos::appButton(
        {.caption = QStringLiteral("تم الدفع"),
         .onTap = [details] { pos::launch(details->updatePaymentStatus(), "marking paid"); },
         .height = kPaidButtonHeight});
    button->setObjectName(QStringLiteral("paidButton"));
    pos::disableWhile(button, controller.isSending);
    // The gap at its end keeps it off the edge of the pane.
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(button, 1);
    row->addWidget(new pos::sizer);
    return holder;
}

QWidget* foodList::linesTable(const Order& order) {
    using W = pos::ColumnWidth;
    lines_ = new pos::DataTable(std::vector<W>(OrderLinesModel::columnTotal, W::small),
                                kLinesMinimumWidth, kLineHeight);
    lines_->setObjectName(QStringLiteral("orderLines"));
    auto* model = new OrderLinesModel(lines_);
    model->setLines(order.details.value_or(std::vector<OrderDetailsLine>{}));
    lines_->setModel(model);
    lines_->setItemDelegate(new pos::TextCellDelegate(lines_));
    // An order has a few lines: each row is as tall as its wrapped texts need, at least two lines.
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pos::DataTable* table = lines_;
    const auto fitRows = [table] {
        int rows = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            table->setRowHeight(row, std::max(kLineHeight, table->wholeRowHeight(row)));
            rows += table->rowHeight(row);
        }
        // As tall as its rows: the pane around it scrolls, not the table.
        table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + rows +
                              2 * table->frameWidth());
    };
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, table, fitRows);
    fitRows();
    return lines_;
}
