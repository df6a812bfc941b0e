#pragma once

#include "app/models/order/order_details_model.h"
#include "platform/core/list_model.h"

#include <QString>
#include <array>
#include <vector>

// An order line's cells on the details screen, made once per order.
struct OrderLineCells {
    std::array<QString, 6> texts;
    bool boldNotes = false;
};

// An order's lines in the six columns of the details screen.
class OrderLinesModel : public pos::ListModel<OrderLineCells> {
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
};
