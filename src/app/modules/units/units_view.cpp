/*
 * Builds the screen of one kind of master data: a create button above a table with a switch, an
 * edit button and a delete icon in each row. The table reads the controller's rows directly, and
 * the actions start controller tasks without waiting for them. Creating and editing open a bottom
 * sheet that is given a callback to reload the list.
 */
#include "app/modules/units/units_view.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/list_screen.h"
#include "app/modules/units/units_controller.h"
#include "app/modules/units/widgets/create_master_data.h"
#include "app/modules/units/widgets/create_unit.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Reloads the screen's list, while the screen is there.
std::function<void()> reloadOf(UnitsController* controller) {
    // The sheet may still call this after the screen has closed; the QPointer is null by then and
    // nothing is loaded.
    return [screen = QPointer<UnitsController>(controller)] {
        if (screen)
            pos::launch(screen->getUnits(), "master data");
    };
}

} // namespace

UnitsView::UnitsView()
    : controller_(pos::Registry::find<UnitsController>()) {
    setObjectName(QStringLiteral("unitsView"));
    // The table's callbacks keep this reference, so the controller has to outlive the table.
    auto& c = *controller_;
    auto* body = pos::screenBody(this);
    auto* create = new pos::appButton({.caption = QStringLiteral("انشاء"),
                                       .onTap = [this] { openCreate(); },
                                       .height = 44,
                                       .width = 140});
    create->setObjectName(QStringLiteral("createButton"));
    body->addWidget(create, 0, Qt::AlignLeading);

    using W = pos::ColumnWidth;
    // The widths follow the columns of UnitRows: code, name, the value for units only, then the
    // actions. That makes four for units and three for the other kinds, and a mismatch would give
    // the actions the wrong width.
    std::vector<W> widths{W::small, W::large};
    if (c.isUnits())
        widths.push_back(W::small);
    widths.push_back(W::medium);
    // Turns the tapped row into an id at the moment of the tap, as rows shift when entries are
    // deleted or reloaded.
    auto idOf = [&c](int row) { return c.units.at(row).id; };
    pos::CellPart remove =
        pos::CellPart::iconButton(QStringLiteral("delete"), pos::redColor, [&c, idOf](int row) {
            pos::launch(c.deleteUnit(idOf(row)), "deleting an entry");
        });
    // Ties the icon to the held ids, so an entry whose deletion is under way cannot be deleted a
    // second time.
    remove.enabledRole = pos::HeldRows::idleRole;
    auto* table = pos::listTable(
        &c.units, std::move(widths),
        {pos::CellPart::switchButton(Qt::CheckStateRole,
                                     [&c, idOf](int row, bool on) {
                                         pos::launch(c.changeStatus(idOf(row), on ? 1 : 0),
                                                     "an entry's status");
                                     }),
         pos::CellPart::textButton(QStringLiteral("تعديل"), [this](int row) { openEdit(row); }),
         remove});
    table->setObjectName(QStringLiteral("unitsTable"));
    // The table's place depends on isLoading, which starts out true and is handed to the
    // controller's loader.
    body->addWidget(pos::whileLoading(c.isLoading, table), 1);
}

void UnitsView::openCreate() {
    auto* host = pos::OverlayHost::instance();
    // Without an overlay host there is nowhere to show the sheet, and the tap does nothing.
    if (!host)
        return;
    auto& c = *controller_;
    // The table follows the units added in the form, one save at a time.
    if (c.isUnits())
        host->showBottomSheet(new CreateUnit(std::nullopt, reloadOf(controller_)));
    else
        host->showBottomSheet(
            new CreateMasterData(c.masterDataKey(), std::nullopt, reloadOf(controller_)));
}

void UnitsView::openEdit(int row) {
    auto* host = pos::OverlayHost::instance();
    auto& c = *controller_;
    // The row is checked against the current list before it is read, as at() needs a valid one.
    if (!host || row < 0 || row >= c.units.size())
        return;
    // Units are edited in this form too, not in CreateUnit: the unit form's draft carries no id,
    // and a draft without an id creates a new entry.
    host->showBottomSheet(
        new CreateMasterData(c.masterDataKey(), c.units.at(row), reloadOf(controller_)));
}
