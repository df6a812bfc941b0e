#pragma once

#include "platform/core/observable.h"

#include <QPointer>
#include <optional>
#include <set>

class QAbstractItemModel;

namespace pos {

// The rows of a list whose request is on its way (a deletion the user confirmed, a switch), by
// their ids: the row's control that would send it again takes no press, and is drawn held, until
// the request and whatever follows it (the list read again) end. A table's control reads idleRole
// (a CellPart's enabledRole); a button of its own asks holds(). Every hold and release is a
// change.
class HeldRows : public ObservableBase {
public:
    // True in a row that is not held. Far above the roles a table gives its own cells.
    static constexpr int idleRole = Qt::UserRole + 256;

    // One row held for as long as it lives: kept in the coroutine that sends, it releases the row
    // however that ends.
    class Hold {
    public:
        Hold(HeldRows& rows, qint64 id);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        QPointer<HeldRows> rows_;
        qint64 id_;
    };

    using ObservableBase::ObservableBase;

    // Whether the row of that id is held; a row without an id never is.
    bool holds(std::optional<qint64> id) const;
    [[nodiscard]] Hold hold(qint64 id) { return Hold(*this, id); }

    // Tells `table`'s views of every change, as a change of idleRole in each of its rows, for as
    // long as both live.
    void redraws(QAbstractItemModel* table) const;

private:
    void release(qint64 id);

    // A row held twice over is free only once both holds have ended.
    std::multiset<qint64> held_;
};

} // namespace pos
