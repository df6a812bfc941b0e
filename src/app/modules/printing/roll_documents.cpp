#include "app/modules/printing/roll_documents.h"

#include "app/enums/order_types.h"
#include "app/models/order/order_details_model.h"
#include "app/models/order/order_payment.h"
#include "platform/core/document/print_service.h"
#include "platform/core/number_text.h"

namespace roll_documents {
namespace {

using namespace pos::document;

constexpr qreal kTextSize = 8;
constexpr qreal kTableTextSize = 7;
// Texts given no size of their own.
constexpr qreal kDefaultTextSize = 12;
constexpr qreal kRowGap = 5;
constexpr qreal kLineGap = 10;

Block line(const QString& content, Align align = Align::start) {
    return text(content, kTextSize, align);
}

// A label and the value after it, each reading in its own direction.
Block field(const QString& label, const QString& value, Align align = Align::start) {
    return text(QStringList{label, value}, kTextSize, align);
}

Block spaced(Block first, Block second) {
    return row({std::move(first), gap(kRowGap, 0), std::move(second)});
}

Block cell(const QString& content, Align align = Align::center) {
    return text(content, kTableTextSize, align);
}

const std::vector<OrderDetailsLine>& linesOf(const Order& order) {
    if (!order.details)
        throw pos::PrintError("the order has no list of lines");
    return *order.details;
}

// From the left edge: the line's total, its unit price, its quantity and its product.
Block itemTable(const std::vector<OrderDetailsLine>& lines) {
    Table grid;
    grid.shares = {2, 2, 2, 3};
    grid.rows.push_back({cell(QStringLiteral("اجمالي")), cell(QStringLiteral("السعر")),
                         cell(QStringLiteral("العدد")), cell(QStringLiteral("اسم الصنف "))});
    for (const OrderDetailsLine& item : lines)
        grid.rows.push_back({cell(print_texts::lineTotal(item)), cell(print_texts::unitPrice(item)),
                             cell(print_texts::quantity(item)),
                             cell(print_texts::nameWithOptions(item) + QLatin1Char('\n') +
                                      item.notes.value_or(QString()),
                                  Align::start)});
    return table(std::move(grid));
}

Block orderType(const Order& order) {
    return field(QStringLiteral(" نوع الطلب: "), OrderTypesX::title(order.type()));
}

Block footer() {
    return line(print_texts::footer(), Align::center);
}

} // namespace

Block clientReceipt(const Order& order, const print_texts::VendorTexts& vendor,
                    const QImage& logo) {
    const std::vector<OrderDetailsLine>& lines = linesOf(order);
    const double amount = order.orderAmount.value_or(0);
    const qint64 charge = order.deliveryCharge.value_or(0);
    const auto orEmpty = [](const OptText& value) { return value.value_or(QString()); };
    const auto& customer = order.customer;
    const std::optional<DeliveryMenModel>& man = order.deliveryMan;

    Blocks parts;
    if (!logo.isNull())
        parts.push_back(column({picture(logo, QSizeF(100, 100))}, Align::center));
    parts.push_back(spaced(
        field(QStringLiteral("مسلسل: "), order.orderCode),
        field(QStringLiteral("سيريال: "), order.id ? pos::integerText(*order.id) : QString())));
    parts.push_back(spaced(field(QStringLiteral("التاريخ: "), order.formatedDate()),
                           field(QStringLiteral("الساعة: "), order.formatedTime())));
    parts.push_back(orderType(order));
    parts.push_back(
        field(QStringLiteral("اسم العميل: "), customer ? orEmpty(customer->fName) : QString()));
    parts.push_back(
        field(QStringLiteral("رقم العميل: "), customer ? orEmpty(customer->phone) : QString()));
    if (const auto& address = order.address) {
        parts.push_back(text(QStringList{QStringLiteral("رقم العقار: "), orEmpty(address->road),
                                         QStringLiteral(" -  الدور: "), orEmpty(address->house),
                                         QStringLiteral(" - شقة: "), orEmpty(address->floor)},
                             kTextSize));
        parts.push_back(line(orEmpty(address->address)));
    }
    parts.push_back(
        spaced(field(QStringLiteral("اسم عامل التوصيل: "), man ? orEmpty(man->fName) : QString()),
               field(QStringLiteral(" "), man ? orEmpty(man->phone) : QString())));
    parts.push_back(itemTable(lines));
    parts.push_back(
        row({field(QStringLiteral("الإجمالي: "), print_texts::wholeNumber(amount - double(charge))),
             flexible(), field(QStringLiteral("عدد الاصناف: "), print_texts::itemCount(order))}));
    if (order.address)
        parts.push_back(field(QStringLiteral("التوصيل: "), pos::integerText(charge)));
    parts.push_back(field(QStringLiteral("صافي القيمة: "), print_texts::wholeNumber(amount)));
    parts.push_back(divider());
    parts.push_back(line(print_texts::notesParagraph(order)));
    parts.push_back(divider());
    parts.push_back(line(vendor.owner, Align::center));
    parts.push_back(field(QStringLiteral("للتوصيل: "), vendor.phone, Align::center));
    parts.push_back(line(vendor.slogan, Align::center));
    parts.push_back(footer());
    return column(std::move(parts));
}

Block kitchenTicket(const Order& order) {
    const std::vector<OrderDetailsLine>& lines = linesOf(order);
    return column({row({field(QStringLiteral("مسلسل: "), order.orderCode), gap(kRowGap, 0),
                        field(QStringLiteral("التاريخ: "), order.formatedDate()), gap(kRowGap, 0),
                        field(QStringLiteral("الساعة: "), order.formatedTime())}),
                   orderType(order), itemTable(lines), divider(),
                   line(order.orderNote.value_or(QString())), divider(), footer()});
}

Block closeShiftTicket(const CloseShiftModel& shift, const print_texts::VendorTexts& vendor) {
    const auto big = [](const QString& label, const QString& value) {
        return text(QStringList{label, value}, kDefaultTextSize);
    };
    return column({big(QStringLiteral(" الكاشير: "), vendor.owner), gap(0, kLineGap),
                   big(QStringLiteral("موجود في الدرج: "), shift.inHand.text()), gap(0, kLineGap),
                   big(QStringLiteral("اجمالي الطلبات: "), shift.total.text()), gap(0, kLineGap),
                   big(QStringLiteral("مبلغ التسوية: "), shift.settlement.text()), divider(),
                   footer()});
}

} // namespace roll_documents
