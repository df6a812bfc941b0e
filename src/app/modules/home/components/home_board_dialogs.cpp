/*
 * Opens the board's sheet and dialogs on request from the bar. The two table dialogs need a
 * registered HomeController and are skipped with a logged warning when there is none.
 */
#include "app/modules/home/components/home_board_dialogs.h"

#include "app/modules/home/components/notification_widget.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/widgets/merge_tables.h"
#include "app/modules/home/widgets/transfer_table.h"
#include "app/modules/new_order/widgets/close_shift.h"
#include "platform/core/navigation/registry.h"
#include "platform/ui/overlay_host.h"

#include <QLoggingCategory>

namespace pos {

namespace {

Q_LOGGING_CATEGORY(lcHomeDialogs, "pos.tables")

// The table dialogs work on the board's lists and choices.
void withBoard(void (*show)(HomeController&)) {
    if (HomeController* home = Registry::tryFind<HomeController>())
        show(*home);
    else
        qCWarning(lcHomeDialogs) << "no board to move tables on";
}

} // namespace

void HomeBoardDialogs::showNotifications() {
    // Without an overlay host nothing is built. A null signed-in state is accepted: the sheet then
    // shows an empty list.
    if (OverlayHost* overlays = OverlayHost::instance())
        overlays->showBottomSheet(new notificationWidget(SignedInState::tryCurrent()));
}

void HomeBoardDialogs::showTransferTable() {
    // The leading :: picks the free function; the bare name would mean this method.
    withBoard(::showTransferTable);
}

void HomeBoardDialogs::showMergeTables() {
    withBoard(::showMergeTables);
}

void HomeBoardDialogs::showCloseShift() {
    // Needs no board, so it does not go through withBoard().
    openCloseShift();
}

} // namespace pos
