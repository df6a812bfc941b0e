#pragma once

#include "app/models/order/order_details_model.h"

#include <QPushButton>
#include <QWidget>

class OrderDetailsController;
class OrderLinesModel;

namespace pos {
class DataTable;
}

// One label and its value in two equal cells, a grey divider under them.
class labelValue : public QWidget {
    Q_OBJECT
public:
    labelValue(const QString& label, const QString& value, QWidget* parent = nullptr);

    QString label() const { return label_; }
    QString value() const { return value_; }

private:
    QString label_;
    QString value_;
};

// A small rounded link of the action row: a border, an icon and the caption in one colour.
class actionLink : public QPushButton {
    Q_OBJECT
public:
    actionLink(const QString& caption, const QColor& color, const QString& icon,
               QWidget* parent = nullptr);
};

// The order's main pane, top to bottom: the action row, the summary in two halves, "تم الدفع"
// where it applies, and the lines in six columns. It does not scroll itself: its lines table is
// as tall as its rows, so the pane scrolls whole wherever it is placed.
class foodList : public QWidget {
    Q_OBJECT
public:
    // The track link is the screen's: it may open a page or a message.
    foodList(OrderDetailsController& controller, const Order& order, std::function<void()> onTrack,
             QWidget* parent = nullptr);

    pos::DataTable* lines() const { return lines_; }

private:
    QWidget* actionRow(OrderDetailsController& controller, std::function<void()> onTrack);
    QWidget* summary(const Order& order);
    QWidget* paidButton(OrderDetailsController& controller);
    QWidget* linesTable(const Order& order);

    pos::DataTable* lines_ = nullptr;
};
