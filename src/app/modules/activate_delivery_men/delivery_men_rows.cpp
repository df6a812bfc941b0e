#include "app/modules/activate_delivery_men/delivery_men_rows.h"

namespace {

using ManRow = const DeliveryMenModel&;

} // namespace

DeliveryMenRows::DeliveryMenRows(QObject* parent)
    : ListModel({{QStringLiteral("الاسم"), [](ManRow m) { return m.fName.value_or(QString()); },
                  Qt::Alignment()},
                 {QStringLiteral("رقم الهاتف"),
                  [](ManRow m) { return m.phone.value_or(QString()); }, Qt::Alignment()},
                 {QStringLiteral("الحالة"),
                  {},
                  Qt::Alignment(),
                  [this](ManRow m, int role) {
                      if (role == Qt::CheckStateRole)
                          return QVariant(m.active == 1 ? Qt::Checked : Qt::Unchecked);
                      if (role == idleRole)
                          return QVariant(!switching_.contains(m.id.value_or(0)));
                      return QVariant();
                  }}},
                parent) {}

void DeliveryMenRows::setSwitching(const std::set<qint64>& ids) {
    switching_ = ids;
    if (size() > 0)
        Q_EMIT dataChanged(index(0, activeColumn), index(size() - 1, activeColumn), {idleRole});
}

qint64 DeliveryMenRows::idAt(int row) const {
    return row >= 0 && row < size() ? at(row).id.value_or(0) : 0;
}
