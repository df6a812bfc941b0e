/*
 * Turns an inventory transaction and the vendor's texts into one tree of document blocks, without
 * laying it out or printing it. The page runs from the vendor's box through the transaction's kind
 * and party to the table of lines, then a divider and the closing row. The arithmetic sits in
 * lineTable(), which works on doubles and formats them only for the cells. A unit value that
 * cannot be read throws out of the whole build, so no partial document is returned.
 */
#include "app/modules/printing/a4_document.h"

#include "app/models/inventory/inventory_transaction_model.h"
#include "app/models/reading/text_numbers.h"
#include "platform/core/document/print_service.h"
#include "platform/core/number_text.h"

namespace a4_document {
namespace {

using namespace pos::document;

constexpr qreal kTextSize = 8;
constexpr qreal kBoxGap = 10;

Block line(const QString& content, Align align = Align::start) {
    return text(content, kTextSize, align);
}

Block cell(const QString& content) {
    return line(content, Align::center);
}

// How many of its base unit the line's unit holds: 1 without a unit or a value.
double unitValue(const InventoryTransactionDetailModel& detail) {
    // Blank text counts as no value: "  " gives 1 and " 12 " gives 12. A "0" is a valid number and
    // is returned as 0, which the caller has to allow for before dividing.
    const QString value = detail.unit ? detail.unit->value.trimmed() : QString();
    if (value.isEmpty())
        return 1;
    const std::optional<double> number = reading::parseDecimal(value.toStdString());
    if (!number)
        throw pos::PrintError("the unit value \"" + value.toStdString() + "\" is not a number");
    return *number;
}

Block header(const print_texts::VendorTexts& vendor) {
    return roundedBox(
        row({expanded(column(
                 {line(vendor.client, Align::center), line(vendor.description, Align::center)})),
             expanded(column(
                 {text(QStringList{QStringLiteral("رقم الهاتف: "), vendor.phone}, kTextSize),
                  text(QStringList{QStringLiteral("العنوان: "), vendor.address}, kTextSize)}))}));
}

Block kindAndParty(const InventoryTransactionModel& transaction) {
    // Without a user or a first name the box is still drawn, empty, so the row keeps its two
    // halves.
    const QString party =
        transaction.user ? transaction.user->fName.value_or(QString()) : QString();
    return row({expanded(roundedBox(cell(invTransactionLabel(transaction.transType())))),
                gap(kBoxGap, 0), expanded(roundedBox(cell(party)))});
}

// From the left edge: the line's total, its unit price, its quantity, its unit and its product.
Block lineTable(const InventoryTransactionModel& transaction) {
    Table grid;
    grid.rows.push_back({cell(QStringLiteral("الاجمالي")), cell(QStringLiteral("السعر")),
                         cell(QStringLiteral("العدد")), cell(QStringLiteral("الوحدة")),
                         cell(QStringLiteral("اسم الصنف "))});
    // Whole zeros until a line adds to them.
    Number costTotal = 0;
    Number quantityTotal = 0;
    for (const InventoryTransactionDetailModel& detail : transaction.details) {
        const double cost = detail.cost.toDouble();
        const double value = unitValue(detail);
        // The cost is that of the line's whole unit, so the total ignores the unit value and only
        // the price column divides by it. At a cost of 60, a unit value of 12 and a quantity of 3,
        // the total is 180 and the price shown is 5.
        const double total = cost * detail.unitQty;
        costTotal = Number(costTotal.toDouble() + total);
        quantityTotal = Number(quantityTotal.toDouble() + detail.unitQty);
        // The cells must keep the order of the heading row. A unit value of 0 leaves the price
        // empty instead of dividing by it.
        grid.rows.push_back(
            {cell(pos::decimalText(total)),
             cell(value == 0 ? QString() : pos::decimalText(cost / value)),
             cell(pos::decimalText(detail.unitQty)),
             cell(detail.unit ? detail.unit->name : QString()),
             cell(detail.product ? detail.product->name.value_or(QString()) : QString())});
    }
    // The empty cells keep each sum under its own column. A transaction without lines still gets
    // this row, with the untouched zeros.
    grid.rows.push_back({cell(costTotal.text()), cell(QString()), cell(quantityTotal.text()),
                         cell(QString()), cell(QStringLiteral("الإجمالي"))});
    return table(std::move(grid));
}

} // namespace

Block inventoryDocument(const InventoryTransactionModel& transaction,
                        const print_texts::VendorTexts& vendor) {
    // The owner's half stays in place even when its text is empty, which keeps the footer at the
    // far end.
    return column(
        {header(vendor), kindAndParty(transaction), lineTable(transaction), divider(),
         row({expanded(line(vendor.owner)), expanded(line(print_texts::footer(), Align::end))})});
}

} // namespace a4_document
