#pragma once

#include <QWidget>

class ProductsController;
class QVBoxLayout;

namespace pos {
class DataTable;
class NarrowFollower;
} // namespace pos

// The product list of route "/products": the filters, "بحث", "المزيد" and "انشاء" over the table
// of products. Below the narrow width it shows ProductsMobileView instead.
class ProductsView : public QWidget {
    Q_OBJECT
public:
    ProductsView();

    pos::DataTable* table() const { return table_; }

private:
    void arrange(bool narrow);
    QWidget* wideBody();

    ProductsController* controller_;
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
    pos::DataTable* table_ = nullptr;
    pos::NarrowFollower* narrow_;
};

// The narrow product list: the narrow bar and drawer, a row of buttons whose "بحث" opens the
// filters in a dialog, and a table of the code (restaurant mode), the name and the actions.
class ProductsMobileView : public QWidget {
    Q_OBJECT
public:
    explicit ProductsMobileView(ProductsController& controller, QWidget* parent = nullptr);

    pos::DataTable* table() const { return table_; }

private:
    void openFilters();

    ProductsController& controller_;
    pos::DataTable* table_;
};
