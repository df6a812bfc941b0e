#include "app/modules/order_details/order_lines_model.h"

#include "platform/core/number_text.h"

#include <QFont>

namespace {

const std::array<QString, OrderLinesModel::columnTotal> kTitles{
    QStringLiteral("كود الوجبة"), QStringLiteral("الوجبة"), QStringLiteral("ملاحظات"),
    QStringLiteral("الاضافات"),   QStringLiteral("العدد"),  QStringLiteral("الاجمالي")};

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

} // namespace

OrderLinesModel::OrderLinesModel(QObject* parent)
    : QAbstractTableModel(parent) {}

OrderLinesModel::Row OrderLinesModel::makeRow(const OrderDetailsLine& line) {
    Row row;
    row.texts[foodIdColumn] = line.foodId ? pos::integerText(*line.foodId) : QString();
    row.texts[foodColumn] = foodText(line);
    row.boldNotes = line.notes.has_value();
    row.texts[notesColumn] = line.notes.value_or(QStringLiteral("-- "));
    row.texts[addOnsColumn] = addOnsText(line);
    row.texts[quantityColumn] = line.quantity.value_or(Number(1)).text();
    row.texts[totalColumn] = pos::decimalText(line.price.value_or(1));
    return row;
}

void OrderLinesModel::setLines(const std::vector<OrderDetailsLine>& lines) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(lines.size());
    for (const OrderDetailsLine& line : lines)
        rows_.push_back(makeRow(line));
    endResetModel();
}

int OrderLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int OrderLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnTotal;
}

QVariant OrderLinesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = rows_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.texts[size_t(index.column())];
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::FontRole:
        if (index.column() == addOnsColumn || (index.column() == notesColumn && row.boldNotes)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant OrderLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnTotal)
        return {};
    return kTitles[size_t(section)];
}
