#pragma once

#include "app/models/public/delivery_men_model.h"

#include <QAbstractTableModel>
#include <set>
#include <vector>

// The activation table's rows: a delivery man's name, his phone and whether he is active.
class DeliveryMenRows : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { nameColumn, phoneColumn, activeColumn, columnTotal };
    enum Role {
        // True while the man's switch takes taps.
        idleRole = Qt::UserRole + 1,
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setMen(std::vector<DeliveryMenModel> men);
    // The men whose activity is being switched: their switches take no tap meanwhile.
    void setSwitching(const std::set<qint64>& ids);
    // The man's id, 0 when he has none.
    qint64 idAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<DeliveryMenModel> men_;
    std::set<qint64> switching_;
};
