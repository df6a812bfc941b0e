#pragma once

#include <QWidget>

class ProductDetailsController;

namespace pos {
class BarChart;
}

// One product's daily consumption as a chart, and the row for choosing a recipe line.
class ProductDetailsView : public QWidget {
    Q_OBJECT
public:
    ProductDetailsView();

    ProductDetailsController* controller() const { return controller_; }

private:
    QWidget* chartPanel();
    QWidget* recipeLineRow();
    void showConsumption();
    void rebuildUnitChoice();
    void pickProduct(bool forSale);

    ProductDetailsController* controller_;
    QWidget* chartArea_ = nullptr;
    QWidget* unitChoice_ = nullptr;
};
