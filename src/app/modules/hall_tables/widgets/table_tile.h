#pragma once

#include "app/models/order/master_data.h"

#include <QAbstractButton>
#include <QStringList>

// One dining table: green when free, red when taken, with its name and its open order's number.
// A tap on a table with an open order opens the order.
class tableTile : public QAbstractButton {
    Q_OBJECT
public:
    explicit tableTile(MasterData table, QWidget* parent = nullptr);

    const MasterData table;

    bool isFree() const;
    // The name, and "#" with the open order's number on a second line.
    QString caption() const;
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
