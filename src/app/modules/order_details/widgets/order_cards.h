#pragma once

#include "app/models/order/order_details_model.h"

#include <QFrame>
#include <QStringList>

namespace pos {
class labelStyle;
}

// A value written left to right (a date, a time) kept whole inside a right-to-left line.
QString isolated(const QString& text);

// A line of text that wraps and starts at the screen's start, whatever its own direction.
pos::labelStyle* startLine(const QString& text);

// One box of the order's side list: a thin grey rounded border, an icon and a title, a divider,
// then its lines.
class detailsCard : public QFrame {
    Q_OBJECT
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
    Q_OBJECT
public:
    explicit customerCard(const Order& order, QWidget* parent = nullptr);
};

class addressCard : public detailsCard {
    Q_OBJECT
public:
    explicit addressCard(const Order& order, QWidget* parent = nullptr);
};

// Only for an order with lines: the hours of the first line's restaurant.
class restaurantCard : public detailsCard {
    Q_OBJECT
public:
    explicit restaurantCard(const Order& order, QWidget* parent = nullptr);
};

class deliveryCard : public detailsCard {
    Q_OBJECT
public:
    explicit deliveryCard(const Order& order, QWidget* parent = nullptr);
};
