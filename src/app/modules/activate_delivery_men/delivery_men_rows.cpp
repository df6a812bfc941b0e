#include "app/modules/activate_delivery_men/delivery_men_rows.h"

void DeliveryMenRows::setMen(std::vector<DeliveryMenModel> men) {
    beginResetModel();
    men_ = std::move(men);
    endResetModel();
}

void DeliveryMenRows::setSwitching(const std::set<qint64>& ids) {
    switching_ = ids;
    if (!men_.empty())
        Q_EMIT dataChanged(index(0, activeColumn), index(rowCount() - 1, activeColumn), {idleRole});
}

qint64 DeliveryMenRows::idAt(int row) const {
    return row >= 0 && row < rowCount() ? men_[size_t(row)].id.value_or(0) : 0;
}

int DeliveryMenRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(men_.size());
}

int DeliveryMenRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnTotal;
}

QVariant DeliveryMenRows::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DeliveryMenModel& man = men_[size_t(index.row())];
    switch (index.column()) {
    case nameColumn:
        return role == Qt::DisplayRole ? QVariant(man.fName.value_or(QString())) : QVariant();
    case phoneColumn:
        return role == Qt::DisplayRole ? QVariant(man.phone.value_or(QString())) : QVariant();
    default:
        if (role == Qt::CheckStateRole)
            return man.active == 1 ? Qt::Checked : Qt::Unchecked;
        if (role == idleRole)
            return !switching_.contains(man.id.value_or(0));
        return {};
    }
}

QVariant DeliveryMenRows::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QString headings[columnTotal] = {
        QStringLiteral("الاسم"), QStringLiteral("رقم الهاتف"), QStringLiteral("الحالة")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnTotal)
        return {};
    return headings[section];
}
