#include "app/modules/printing/widgets/order_preview.h"

#include "app/core/functions/permissions.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/network_image.h"
#include "app/enums/order_types.h"
#include "app/models/order/order_details_model.h"
#include "app/modules/printing/print_texts.h"
#include "platform/core/images/picture_fetch.h"
#include "platform/core/number_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The paper's 300, scaled as the interface scales the paper's text sizes (points for pixels),
// so that a row holds what it holds on paper.
constexpr int kWidth = 400;
constexpr int kRowGap = 5;
constexpr int kLogoSize = 100;

const pos::TextStyle kStyle{13, QFont::Bold, Qt::black, pos::TextOverflow::wrap};

// A label and its value, the value reading in its own direction (a date after an Arabic label
// keeps its order), as on paper.
QString field(const QString& label, const QString& value) {
    return label + QChar(0x2068) + value + QChar(0x2069);
}

QWidget* line(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignAbsolute) {
    return new pos::labelStyle(text, kStyle, {.textAlign = align | Qt::AlignVCenter});
}

QWidget* centred(const QString& text) {
    return line(text, Qt::AlignHCenter);
}

// Its parts from the right, 5 apart, each kept whole; a part that no longer fits starts a new
// line.
QWidget* row(const QStringList& parts) {
    auto* box = new QWidget;
    auto* layout = new pos::FlowLayout(box, kRowGap);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const QString& part : parts) {
        auto* label = new pos::labelStyle(part, kStyle);
        label->setWordWrap(false);
        layout->addWidget(label);
    }
    return box;
}

// Two parts at the row's two ends, each on one line: a wrapping label measured its width a pixel
// short of what it draws and cut its last letter.
QWidget* apart(const QString& first, const QString& last) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRowGap);
    auto* start = static_cast<QLabel*>(line(first));
    auto* end = static_cast<QLabel*>(line(last, Qt::AlignLeft | Qt::AlignAbsolute));
    start->setWordWrap(false);
    end->setWordWrap(false);
    layout->addWidget(start);
    layout->addStretch();
    layout->addWidget(end);
    return box;
}

QWidget* cell(const QString& text, Qt::Alignment align = Qt::AlignCenter) {
    auto* label = new pos::labelStyle(text, kStyle, {.textAlign = align});
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAutoFillBackground(true);
    label->setPalette(QPalette(Qt::white));
    label->setContentsMargins(2, 2, 2, 2);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// Thin lines between the cells: the cells sit one pixel apart on black.
QWidget* lineTable(const Order& order) {
    auto* grid = new QWidget;
    grid->setLayoutDirection(Qt::LeftToRight);
    grid->setAutoFillBackground(true);
    grid->setPalette(QPalette(Qt::black));
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    const QStringList titles{QStringLiteral("ملاحظات"), QStringLiteral("الاجمالي"),
                             QStringLiteral("السعر"), QStringLiteral("العدد"),
                             QStringLiteral("اسم الصنف ")};
    for (int c = 0; c < titles.size(); ++c) {
        layout->addWidget(cell(titles[c]), 0, c);
        // The product's name takes the widest column.
        layout->setColumnStretch(c, c == 4 ? 3 : 2);
    }
    int r = 1;
    for (const OrderDetailsLine& item : order.details.value_or(std::vector<OrderDetailsLine>{})) {
        layout->addWidget(cell(orEmpty(item.notes)), r, 0);
        layout->addWidget(cell(print_texts::lineTotal(item)), r, 1);
        layout->addWidget(cell(print_texts::unitPrice(item)), r, 2);
        layout->addWidget(cell(print_texts::quantity(item)), r, 3);
        layout->addWidget(
            cell(print_texts::nameWithOptions(item), Qt::AlignRight | Qt::AlignAbsolute), r, 4);
        ++r;
    }
    return grid;
}

QWidget* codeDateTime(const Order& order) {
    return row({field(QStringLiteral("مسلسل: "), order.orderCode),
                field(QStringLiteral("التاريخ: "), print_texts::dateOrEmpty(order)),
                field(QStringLiteral("الساعة: "), print_texts::timeOrEmpty(order))});
}

QString orderType(const Order& order) {
    return field(QStringLiteral(" نوع الطلب: "), OrderTypesX::title(order.type()));
}

QWidget* logo(const QString& address) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* image = new pos::NetworkImage(address, QSize(kLogoSize, kLogoSize), QIcon());
    layout->addWidget(image, 0, Qt::AlignHCenter);
    // As on paper: no picture, no box.
    box->setVisible(pos::isPictureAddress(QUrl(address)));
    QObject::connect(image, &pos::NetworkImage::settled, box,
                     [box, image] { box->setVisible(image->showsPicture()); });
    return box;
}

void addKitchenTicket(QVBoxLayout* column, const Order& order, const QString& owner) {
    column->addWidget(codeDateTime(order));
    column->addWidget(apart(orderType(order), owner));
    column->addSpacing(kRowGap);
    column->addWidget(lineTable(order));
    column->addWidget(pos::divider());
    column->addWidget(line(orEmpty(order.orderNote)));
    column->addWidget(pos::divider());
    column->addWidget(centred(print_texts::footer()));
}

void addClientReceipt(QVBoxLayout* column, const Order& order,
                      const print_texts::VendorTexts& vendor, const QString& logoAddress) {
    const auto& customer = order.customer;
    const std::optional<DeliveryMenModel>& man = order.deliveryMan;
    const auto& address = order.address;
    const double fee = address ? address->deliveryFee.value_or(0) : 0;
    const double amount = order.orderAmount.value_or(0);

    column->addWidget(logo(logoAddress));
    column->addWidget(codeDateTime(order));
    column->addWidget(line(orderType(order)));
    column->addWidget(row(
        {field(QStringLiteral("اسم العميل: "), customer ? orEmpty(customer->fName) : QString()),
         field(QStringLiteral("رقم العميل: "), customer ? orEmpty(customer->phone) : QString())}));
    if (address) {
        column->addWidget(line(field(QStringLiteral("رقم العقار: "), orEmpty(address->road)) +
                               field(QStringLiteral(" -  الدور: "), orEmpty(address->house)) +
                               field(QStringLiteral(" - شقة: "), orEmpty(address->floor))));
        column->addWidget(line(orEmpty(address->address)));
    }
    column->addWidget(
        row({field(QStringLiteral("اسم عامل التوصيل: "), man ? orEmpty(man->fName) : QString()),
             field(QStringLiteral(" "), man ? orEmpty(man->phone) : QString())}));
    column->addWidget(lineTable(order));
    column->addWidget(
        apart(field(QStringLiteral("الإجمالي: "), print_texts::wholeNumber(amount - fee)),
              field(QStringLiteral("عدد الاصناف: "), print_texts::itemCount(order))));
    if (address)
        column->addWidget(line(field(QStringLiteral("التوصيل: "), pos::decimalText(fee))));
    column->addWidget(
        line(field(QStringLiteral("صافي القيمة: "), print_texts::wholeNumber(amount))));
    column->addWidget(pos::divider());
    column->addWidget(line(orEmpty(order.orderNote)));
    column->addWidget(pos::divider());
    column->addWidget(centred(vendor.owner));
    column->addWidget(centred(field(QStringLiteral("للتوصيل: "), vendor.phone)));
    column->addWidget(centred(vendor.slogan));
    column->addWidget(centred(print_texts::footer()));
}

} // namespace

OrderPreview::OrderPreview(const Order& order, QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("orderPreview"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    viewport()->setAutoFillBackground(true);
    viewport()->setPalette(QPalette(Qt::white));

    const print_texts::VendorTexts vendor = print_texts::VendorTexts::current();

    auto* body = new QWidget;
    body->setFixedWidth(kWidth);
    body->setAutoFillBackground(true);
    body->setPalette(QPalette(Qt::white));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    if (isResetaurant()) {
        addKitchenTicket(column, order, vendor.owner);
        column->addWidget(pos::divider());
    }
    addClientReceipt(column, order, vendor, print_texts::logoAddress());
    column->addStretch();
    setWidgetResizable(true);
    setWidget(body);
    setFixedWidth(kWidth + verticalScrollBar()->sizeHint().width());
}
