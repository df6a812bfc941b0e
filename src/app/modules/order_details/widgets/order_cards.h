#pragma once

#include "app/models/order/order_details_model.h"

#include <QFrame>
#include <QStringList>

// One box of the order's side list: a thin grey rounded border, an icon and a title, a divider,
// then its lines.
class detailsCard : public QFrame {
public:
    detailsCard(const QString& icon, const QString& title, QWidget* parent = nullptr);

    QString title() const { return title_; }
    // The texts of its lines, in order.
    QStringList lines() const;

protected:
    void addLine(const QString& text);
    void addLine(QWidget* line);

private:
    QString title_;
};

class customerCard : public detailsCard {
public:
    explicit customerCard(const Order& order, QWidget* parent = nullptr);
};

class addressCard : public detailsCard {
public:
    explicit addressCard(const Order& order, QWidget* parent = nullptr);
};

// Only for an order with lines: the hours of the first line's restaurant.
class restaurantCard : public detailsCard {
public:
    explicit restaurantCard(const Order& order, QWidget* parent = nullptr);
};

class deliveryCard : public detailsCard {
public:
    explicit deliveryCard(const Order& order, QWidget* parent = nullptr);
};
