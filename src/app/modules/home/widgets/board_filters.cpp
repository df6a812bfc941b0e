#include "app/modules/home/widgets/board_filters.h"

#include "app/core/constants/order_choices.h"
#include "app/core/functions/permissions.h"
#include "app/modules/home/home_controller.h"

namespace {

using Choice = pos::Observable<std::optional<QString>>;
using Selection = pos::Observable<std::optional<MasterData>>;

QStringList labelsOf(const std::vector<ChoiceEntry>& entries) {
    QStringList labels;
    for (const ChoiceEntry& entry : entries)
        labels << entry.label;
    return labels;
}

// A picker over a choice table whose first entry, without a value, clears the choice.
pos::MenuPicker* choicePicker(const Choice& choice, std::function<std::vector<ChoiceEntry>()> table,
                              QString unmatched,
                              std::function<void(std::optional<QString>)> choose) {
    const auto label = [&choice, table, unmatched] {
        for (const ChoiceEntry& entry : table())
            if (entry.value == choice())
                return entry.label;
        return unmatched;
    };
    auto* picker = new pos::MenuPicker(
        QString(), [table] { return labelsOf(table()); },
        [table, choose](int index) {
            const std::vector<ChoiceEntry> entries = table();
            if (index >= 0 && index < int(entries.size()))
                choose(entries[size_t(index)].value);
        });
    pos::follow(choice, picker, [picker, label] { picker->setLabel(label()); });
    return picker;
}

// A picker over master records, led by "الكل", which stands for a record without id.
pos::MenuPicker* recordPicker(const Selection& selection,
                              const pos::Observable<std::vector<MasterData>>& records, QString none,
                              std::function<void(std::optional<MasterData>)> choose) {
    const auto label = [&selection, none] {
        const auto& chosen = selection();
        return chosen && chosen->name ? *chosen->name : none;
    };
    auto* picker = new pos::MenuPicker(
        QString(),
        [&records] {
            QStringList names{QStringLiteral("الكل")};
            for (const MasterData& record : records())
                names << record.name.value_or(QString());
            return names;
        },
        [&records, none, choose](int index) {
            if (index == 0) {
                MasterData all;
                all.name = none;
                choose(all);
            } else if (index > 0 && index <= int(records().size())) {
                choose(records()[size_t(index - 1)]);
            }
        });
    pos::follow(selection, picker, [picker, label] { picker->setLabel(label()); });
    return picker;
}

} // namespace

pos::MenuPicker* orderTypeFilter(HomeController& home) {
    auto* picker =
        choicePicker(home.selectedStatus, orderStatuses, QStringLiteral("اختر الحالة"),
                     [&home](std::optional<QString> status) { home.chooseStatus(status); });
    picker->setObjectName(QStringLiteral("statusPicker"));
    return picker;
}

pos::MenuPicker* statusFilter(HomeController& home) {
    auto* picker =
        choicePicker(home.selectedOrderType, orderTypes, QStringLiteral("اختر نوع الطلب"),
                     [&home](std::optional<QString> type) { home.chooseOrderType(type); });
    picker->setObjectName(QStringLiteral("typePicker"));
    return picker;
}

pos::MenuPicker* waiterFilter(HomeController& home) {
    auto* picker =
        recordPicker(home.selectedWaiter, home.waiters, QStringLiteral("اختر العامل"),
                     [&home](std::optional<MasterData> waiter) { home.chooseWaiter(waiter); });
    picker->setObjectName(QStringLiteral("waiterFilter"));
    return picker;
}

pos::MenuPicker* tableFilter(HomeController& home) {
    auto* picker =
        recordPicker(home.selectedTable, home.occupiedTables, QStringLiteral("اختر الطاولة"),
                     [&home](std::optional<MasterData> table) { home.chooseTable(table); });
    picker->setObjectName(QStringLiteral("tableFilter"));
    return picker;
}

bool boardShowsTableFilters(const HomeController& home) {
    return home.selectedOrderType() == QStringLiteral("pos") && isResetaurant();
}
