#pragma once

#include "app/models/order/order_details_model.h"

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

// An order's lines in the six columns of the details screen. The texts are made once per order.
class OrderLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        foodIdColumn,
        foodColumn,
        notesColumn,
        addOnsColumn,
        quantityColumn,
        totalColumn,
        columnTotal
    };

    explicit OrderLinesModel(QObject* parent = nullptr);

    void setLines(const std::vector<OrderDetailsLine>& lines);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Row {
        std::array<QString, columnTotal> texts;
        bool boldNotes = false;
    };

    static Row makeRow(const OrderDetailsLine& line);

    std::vector<Row> rows_;
};
