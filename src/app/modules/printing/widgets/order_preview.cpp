#include "app/modules/printing/widgets/order_preview.h"

#include "app/core/functions/permissions.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/network_image.h"
#include "app/enums/order_types.h"
#include "app/models/order/order_details_model.h"
#include "app/modules/printing/print_texts.h"
#include "platform/core/number_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 300;
constexpr int kRowGap = 5;
constexpr int kLogoSize = 100;

const pos::TextStyle kStyle{13, QFont::Bold, Qt::black, pos::TextOverflow::wrap};

QString orEmpty(const OptText& text) {
    return text.value_or(QString());
}

QWidget* line(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignAbsolute) {
    return new pos::labelStyle(text, kStyle, {.textAlign = align | Qt::AlignVCenter});
}

QWidget* centred(const QString& text) {
    return line(text, Qt::AlignHCenter);
}

// Its parts side by side from the right, a gap of 5 between them; `apart` pushes the last one to
// the far end.
QWidget* row(const QStringList& parts, bool apart = false) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRowGap);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (apart && i == parts.size() - 1)
            layout->addStretch();
        layout->addWidget(line(parts[i]));
    }
    if (!apart)
        layout->addStretch();
    return box;
}

QWidget* cell(const QString& text, Qt::Alignment align = Qt::AlignCenter) {
    auto* label = new pos::labelStyle(text, kStyle, {.textAlign = align});
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAutoFillBackground(true);
    label->setPalette(QPalette(Qt::white));
    label->setContentsMargins(2, 2, 2, 2);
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
    for (int c = 0; c < titles.size(); ++c)
        layout->addWidget(cell(titles[c]), 0, c);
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
    return row({QStringLiteral("مسلسل: ") + order.orderCode,
                QStringLiteral("التاريخ: ") + print_texts::dateOrEmpty(order),
                QStringLiteral("الساعة: ") + print_texts::timeOrEmpty(order)});
}

QString orderType(const Order& order) {
    return QStringLiteral(" نوع الطلب: ") + OrderTypesX::title(order.type());
}

QWidget* logo(const QString& address) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* image = new pos::NetworkImage(address, QSize(kLogoSize, kLogoSize), QIcon());
    layout->addWidget(image, 0, Qt::AlignHCenter);
    // As on paper: no picture, no box.
    box->setVisible(pos::ImageLoader::acceptsAddress(QUrl(address)));
    QObject::connect(image, &pos::NetworkImage::settled, box,
                     [box, image] { box->setVisible(image->showsPicture()); });
    return box;
}

void addKitchenTicket(QVBoxLayout* column, const Order& order, const QString& owner) {
    column->addWidget(codeDateTime(order));
    column->addWidget(row({orderType(order), owner}, true));
    column->addSpacing(kRowGap);
    column->addWidget(lineTable(order));
    column->addWidget(pos::divider());
    column->addWidget(line(orEmpty(order.orderNote)));
    column->addWidget(pos::divider());
    column->addWidget(centred(print_texts::footer()));
}

void addClientReceipt(QVBoxLayout* column, const Order& order,
                      const print_texts::VendorTexts& vendor, const QString& logoAddress) {
    const std::optional<Customer>& customer = order.customer;
    const std::optional<DeliveryMenModel>& man = order.deliveryMan;
    const std::optional<DeliveryAddress>& address = order.address;
    const double fee = address ? address->deliveryFee.value_or(0) : 0;
    const double amount = order.orderAmount.value_or(0);

    column->addWidget(logo(logoAddress));
    column->addWidget(codeDateTime(order));
    column->addWidget(line(orderType(order)));
    column->addWidget(
        row({QStringLiteral("اسم العميل: ") + (customer ? orEmpty(customer->fName) : QString()),
             QStringLiteral("رقم العميل: ") + (customer ? orEmpty(customer->phone) : QString())}));
    if (address) {
        column->addWidget(line(QStringLiteral("رقم العقار: ") + orEmpty(address->road) +
                               QStringLiteral(" -  الدور: ") + orEmpty(address->house) +
                               QStringLiteral(" - شقة: ") + orEmpty(address->floor)));
        column->addWidget(line(orEmpty(address->address)));
    }
    column->addWidget(
        row({QStringLiteral("اسم عامل التوصيل: ") + (man ? orEmpty(man->fName) : QString()),
             QStringLiteral(" ") + (man ? orEmpty(man->phone) : QString())}));
    column->addWidget(lineTable(order));
    column->addWidget(row({QStringLiteral("الإجمالي: ") + print_texts::wholeNumber(amount - fee),
                           QStringLiteral("عدد الاصناف: ") + print_texts::itemCount(order)},
                          true));
    if (address)
        column->addWidget(line(QStringLiteral("التوصيل: ") + pos::decimalText(fee)));
    column->addWidget(line(QStringLiteral("صافي القيمة: ") + print_texts::wholeNumber(amount)));
    column->addWidget(pos::divider());
    column->addWidget(line(orEmpty(order.orderNote)));
    column->addWidget(pos::divider());
    column->addWidget(centred(vendor.owner));
    column->addWidget(centred(QStringLiteral("للتوصيل: ") + vendor.phone));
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

    const print_texts::VendorTexts vendor = print_texts::VendorTexts::current();

    auto* body = new QWidget;
    body->setFixedWidth(kWidth);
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
