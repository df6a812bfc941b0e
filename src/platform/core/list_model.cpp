#include "platform/core/list_model.h"

namespace pos {

void onRowsChanged(const QAbstractItemModel& model, const QObject* context,
                   std::function<void()> changed) {
    const auto run = [changed = std::move(changed)] { changed(); };
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, context, run);
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, context, run);
    QObject::connect(&model, &QAbstractItemModel::dataChanged, context, run);
    QObject::connect(&model, &QAbstractItemModel::modelReset, context, run);
}

} // namespace pos
