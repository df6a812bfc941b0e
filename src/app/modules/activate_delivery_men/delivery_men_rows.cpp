#include "app/modules/activate_delivery_men/delivery_men_rows.h"

#include "platform/core/held_rows.h"

namespace {

using ManRow = const DeliveryMenModel&;

} // namespace

DeliveryMenRows::DeliveryMenRows(const pos::HeldRows& switching, QObject* parent)
    : ListModel({{QStringLiteral("الاسم"), [](ManRow m) { return m.fName.value_or(QString()); },
                  Qt::Alignment()},
                 {QStringLiteral("رقم الهاتف"),
                  [](ManRow m) { return m.phone.value_or(QString()); }, Qt::Alignment()},
                 {QStringLiteral("الحالة"),
                  {},
                  Qt::Alignment(),
                  [&switching](ManRow m, int role) {
                      if (role == Qt::CheckStateRole)
                          return QVariant(m.active == 1 ? Qt::Checked : Qt::Unchecked);
                      // A man without an id is switched as id 0.
                      if (role == pos::HeldRows::idleRole)
                          return QVariant(!switching.holds(m.id.value_or(0)));
                      return QVariant();
                  }}},
                parent) {
    switching.redraws(this);
}

qint64 DeliveryMenRows::idAt(int row) const {
    return row >= 0 && row < size() ? at(row).id.value_or(0) : 0;
}
