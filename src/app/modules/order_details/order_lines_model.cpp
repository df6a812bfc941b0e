#include "app/modules/order_details/order_lines_model.h"

#include "platform/core/number_text.h"

#include <QFont>
#include <nlohmann/json.hpp>

namespace {

// The product's name, then each chosen option that has a label, in brackets.
QString foodText(const OrderDetailsLine& line) {
    QString text = line.foodDetails ? line.foodDetails->name.value_or(QString()) : QString();
    for (const nlohmann::json& option : line.variation) {
        const auto label = option.find("label");
        if (label == option.end())
            continue;
        if (label->is_string())
            text += QStringLiteral(" (") + QString::fromStdString(label->get<std::string>()) +
                    QLatin1Char(')');
        else if (label->is_number())
            text += QStringLiteral(" (") + QString::fromStdString(label->dump()) + QLatin1Char(')');
    }
    return text;
}

QString addOnsText(const OrderDetailsLine& line) {
    QString text;
    for (const AddOns& addOn : line.addOns.value_or(std::vector<AddOns>{}))
        text += addOn.name.value_or(QString()) + QStringLiteral(" x ") +
                pos::integerText(addOn.qty.value_or(1));
    return text;
}

OrderLineCells lineCells(const OrderDetailsLine& line) {
    OrderLineCells row;
    row.texts[OrderLinesModel::foodIdColumn] =
        line.foodId ? pos::integerText(*line.foodId) : QString();
    row.texts[OrderLinesModel::foodColumn] = foodText(line);
    row.boldNotes = line.notes.has_value();
    row.texts[OrderLinesModel::notesColumn] = line.notes.value_or(QStringLiteral("-- "));
    row.texts[OrderLinesModel::addOnsColumn] = addOnsText(line);
    row.texts[OrderLinesModel::quantityColumn] = line.quantity.value_or(Number(1)).text();
    row.texts[OrderLinesModel::totalColumn] = pos::decimalText(line.price.value_or(1));
    return row;
}

QVariant boldFont() {
    QFont bold;
    bold.setBold(true);
    return bold;
}

// A column showing the line's text there, bold where `bold` says so.
pos::TableColumn<OrderLineCells> lineColumn(const QString& title, int column,
                                            bool (*bold)(const OrderLineCells&) = nullptr) {
    return {title, [column](const OrderLineCells& row) { return row.texts[size_t(column)]; },
            Qt::AlignCenter,
            [bold](const OrderLineCells& row, int role) {
                return role == Qt::FontRole && bold && bold(row) ? boldFont() : QVariant();
            }};
}

} // namespace

OrderLinesModel::OrderLinesModel(QObject* parent)
    : ListModel({lineColumn(QStringLiteral("كود الوجبة"), foodIdColumn),
                 lineColumn(QStringLiteral("الوجبة"), foodColumn),
                 lineColumn(QStringLiteral("ملاحظات"), notesColumn,
                            [](const OrderLineCells& row) { return row.boldNotes; }),
                 lineColumn(QStringLiteral("الاضافات"), addOnsColumn,
                            [](const OrderLineCells&) { return true; }),
                 lineColumn(QStringLiteral("العدد"), quantityColumn),
                 lineColumn(QStringLiteral("الاجمالي"), totalColumn)},
                parent) {}

void OrderLinesModel::setLines(const std::vector<OrderDetailsLine>& lines) {
    std::vector<OrderLineCells> rows;
    rows.reserve(lines.size());
    for (const OrderDetailsLine& line : lines)
        rows.push_back(lineCells(line));
    setRows(std::move(rows));
}
