#include "app/modules/addons/addon_rows.h"

#include "platform/core/number_text.h"

namespace {

using AddonRow = const AddOns&;

} // namespace

AddonRows::AddonRows(QObject* parent)
    : ListModel({{QStringLiteral("الكود"),
                  [](AddonRow r) { return r.id ? QString::number(*r.id) : QString(); }},
                 {QStringLiteral("الاسم"), [](AddonRow r) { return r.name.value_or(QString()); }},
                 {QStringLiteral("السعر"),
                  [](AddonRow r) { return r.price ? pos::decimalText(*r.price) : QString(); }},
                 {.roles =
                      [this](AddonRow r, int role) {
                          if (role == Qt::CheckStateRole)
                              return QVariant(r.status == 1);
                          if (role == pos::HeldRows::idleRole)
                              return QVariant(!waiting.holds(r.id));
                          return QVariant();
                      }}},
                parent) {
    waiting.redraws(this);
}
