#include "platform/core/held_rows.h"

#include <QAbstractItemModel>

namespace pos {

HeldRows::Hold::Hold(HeldRows& rows, qint64 id)
    : rows_(&rows)
    , id_(id) {
    rows.held_.insert(id);
    Q_EMIT rows.changed();
}

HeldRows::Hold::~Hold() {
    if (rows_)
        rows_->release(id_);
}

bool HeldRows::holds(std::optional<qint64> id) const {
    return id && held_.contains(*id);
}

void HeldRows::release(qint64 id) {
    if (const auto found = held_.find(id); found != held_.end())
        held_.erase(found);
    Q_EMIT changed();
}

void HeldRows::redraws(QAbstractItemModel* table) const {
    connect(this, &ObservableBase::changed, table, [table] {
        const int rows = table->rowCount();
        const int columns = table->columnCount();
        if (rows > 0 && columns > 0)
            Q_EMIT table->dataChanged(table->index(0, 0), table->index(rows - 1, columns - 1),
                                      {idleRole});
    });
}

} // namespace pos
