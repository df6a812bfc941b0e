/*
 * Feeds the products table: it decides which columns are shown, gives each its text and roles, and
 * says which cells can be edited. Text typed into a cell is kept apart from the row, by product id
 * and column, and shown in place of the row's value until setRows brings new rows. Column numbers
 * depend on the chosen set, so they are always translated through columns_.
 */
#include "app/modules/products/product_rows.h"

namespace {

// The headings, in the order of ProductRows::Column; none over the actions.
const QString kProductTitles[] = {QStringLiteral("الكود"),
                                  QStringLiteral("الاسم"),
                                  QStringLiteral("السعر"),
                                  QStringLiteral("سعر الجملة"),
                                  QStringLiteral("اقل عدد للجملة"),
                                  QStringLiteral("الجرد"),
                                  QString()};

} // namespace

ProductRows::ProductRows(QObject* parent)
    : ListModel({}, parent) {
    // Starts as the wide restaurant table: code, name, price and actions.
    setColumns(columnsFor(true, false));
    deleting.redraws(this);
}

// The name and the actions are in every set. A wide shop table has name, price, wholesale price,
// minimum, stock and actions; a narrow one keeps only name and actions, with the code before them
// for a restaurant.
std::vector<ProductRows::Column> ProductRows::columnsFor(bool restaurant, bool narrow) {
    std::vector<Column> shown;
    if (restaurant)
        shown.push_back(Column::code);
    shown.push_back(Column::name);
    if (!narrow) {
        shown.push_back(Column::price);
        if (!restaurant) {
            shown.push_back(Column::wholeSalePrice);
            shown.push_back(Column::minWholeSaleQty);
            shown.push_back(Column::stock);
        }
    }
    shown.push_back(Column::actions);
    return shown;
}

void ProductRows::setColumns(std::vector<Column> columns) {
    pos::TableColumns<MealModel> described;
    for (Column column : columns)
        described.push_back(describe(column));
    // Stored before the base is told, so that flags() and columnOf() already go by the new set
    // when a view reacts.
    columns_ = std::move(columns);
    setTableColumns(std::move(described));
}

// A number cell's edit text is the text it shows; the switch reads the status.
pos::TableColumn<MealModel> ProductRows::describe(Column column) const {
    // The heading is looked up by the enum's number, so kProductTitles must keep the order of
    // Column.
    return {kProductTitles[int(column)],
            [this, column](const MealModel& row) { return cellText(row, column); }, Qt::AlignCenter,
            [this, column](const MealModel& row, int role) {
                if (role == editRole)
                    return QVariant(cellText(row, column));
                if (column == Column::actions && role == activeRole)
                    return QVariant(row.status == 1);
                // A row is idle unless its id is held in deleting.
                if (column == Column::actions && role == pos::HeldRows::idleRole)
                    return QVariant(!deleting.holds(row.id));
                return QVariant();
            }};
}

// The place of a column in the current set, or -1 when it is not shown. Price is 2 in the wide
// restaurant table and 1 in the other wide one.
int ProductRows::columnOf(Column column) const {
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i] == column)
            return int(i);
    }
    return -1;
}

void ProductRows::setRows(std::vector<MealModel> rows) {
    // Cleared first, so the new rows are not drawn with texts typed over the old ones.
    typed_.clear();
    ListModel::setRows(std::move(rows));
}

// Returns -1 when no row has the id; a row without an id never matches.
int ProductRows::rowOf(qint64 id) const {
    for (int row = 0; row < size(); ++row) {
        if (at(row).id == id)
            return row;
    }
    return -1;
}

// Keyed by id and not by row number, so a row without an id cannot keep its text.
void ProductRows::keepTyped(int row, Column column, const QString& text) {
    if (row < 0 || row >= size() || !at(row).id)
        return;
    typed_.insert({*at(row).id, int(column)}, text);
}

Qt::ItemFlags ProductRows::flags(const QModelIndex& index) const {
    Qt::ItemFlags base = ListModel::flags(index);
    // This check must come before columns_ is indexed below.
    if (!index.isValid() || index.column() >= columnCount())
        return base;
    switch (columns_[size_t(index.column())]) {
    case Column::price:
    case Column::wholeSalePrice:
    case Column::minWholeSaleQty:
        return base | Qt::ItemIsEditable;
    case Column::stock:
        // The stock can be typed only until it has been initiated for the product.
        return at(index.row()).stockInitiated ? base : base | Qt::ItemIsEditable;
    default:
        return base;
    }
}

// A typed text wins over the row's value, and since the edit role uses this method too, an editor
// opens with the same text. Missing prices and minimums show as zero.
QString ProductRows::cellText(const MealModel& row, Column column) const {
    if (row.id) {
        const auto kept = typed_.constFind({*row.id, int(column)});
        if (kept != typed_.constEnd())
            return *kept;
    }
    switch (column) {
    case Column::code:
        return row.id ? QString::number(*row.id) : QString();
    case Column::name:
        return row.name.value_or(QString());
    case Column::price:
        return Number(row.price.value_or(0.0)).text();
    case Column::wholeSalePrice:
        return row.wholeSalePrice.value_or(Number(0)).text();
    case Column::minWholeSaleQty:
        return row.wholeSaleQty.value_or(Number(0)).text();
    case Column::stock:
        return row.availableQty.text();
    case Column::actions:
        return QString();
    }
    return {};
}
