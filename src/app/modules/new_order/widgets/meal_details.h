#pragma once

#include "app/modules/new_order/new_order_controller.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pos {
class AspectGrid;
}

// The options sheet of a new cart line: a value of each option group, the add-ons and their
// counts, the line's notes and quantity, and the add button with the line's running total. The
// line is the sheet's alone until the add button hands it to the cart; any other way of closing
// the sheet drops it.
class mealDetails : public QWidget {
    Q_OBJECT
public:
    mealDetails(NewOrderController& controller, CartLine line, QWidget* parent = nullptr);

    const CartLine& line() const { return line_; }
    QPushButton* addButton() const { return add_; }

protected:
    mealDetails(NewOrderController& controller, CartLine line, bool narrow, QWidget* parent);

private:
    QWidget* optionGroups();
    QWidget* addOnsPart();
    void rebuildAddOns();
    QWidget* addOnTile(const AddOns& addOn);
    QWidget* quantityBoxes();
    void stepQuantity(int by);
    void refresh();
    void addToCart();

    // The sheet may outlive the screen under it.
    QPointer<NewOrderController> controller_;
    CartLine line_;
    bool narrow_;
    pos::AspectGrid* addOnsGrid_ = nullptr;
    QLineEdit* quantityField_ = nullptr;
    QLabel* quantityText_ = nullptr;
    QPushButton* add_ = nullptr;
};

// The options sheet of a narrow window: the product's picture and a close icon on top, wider
// add-on tiles, and the quantity as text between its boxes beside the add button.
class MealDetailsMobile : public mealDetails {
    Q_OBJECT
public:
    MealDetailsMobile(NewOrderController& controller, CartLine line, QWidget* parent = nullptr);
};
