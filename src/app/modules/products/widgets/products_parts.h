#pragma once

#include "app/models/menue/meal_model.h"

#include <QStyledItemDelegate>
#include <functional>

class ProductsController;
class QVBoxLayout;
class QWidget;

namespace pos {
class DataTable;
}

// A number cell of the product table, edited in place. Each change of the text goes to
// `onText`, unless the cell sends only on Enter (`onSubmit`).
class ProductNumberDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ProductNumberDelegate(std::function<void(int row, const QString&)> onText,
                          std::function<void(int row, const QString&)> onSubmit, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    std::function<void(int, const QString&)> onText_;
    std::function<void(int, const QString&)> onSubmit_;
};

// The product table over the controller's rows, its columns for the mode and the width.
pos::DataTable* productsTable(ProductsController& controller, bool narrow);

// The filters, in a row (wide) or one under the other (narrow).
void addProductFilters(ProductsController& controller, QVBoxLayout* into, bool stacked);

// The product form for a new product of the list's kind, or for a listed one.
void openProductForm(ProductsController& controller, std::optional<MealModel> meal, bool inSheet);
