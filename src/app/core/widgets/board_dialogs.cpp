#include "app/core/widgets/board_dialogs.h"

#include "platform/core/installed_service.h"

#include <QLoggingCategory>

namespace pos {

namespace {

Q_LOGGING_CATEGORY(lcBoardDialogs, "pos.board.dialogs")

class LoggedBoardDialogs final : public BoardDialogs {
public:
    void showNotifications() override { qCInfo(lcBoardDialogs) << "no notifications sheet"; }
    void showTransferTable() override { qCInfo(lcBoardDialogs) << "no table transfer dialog"; }
    void showMergeTables() override { qCInfo(lcBoardDialogs) << "no table merge dialog"; }
    void showCloseShift() override { qCInfo(lcBoardDialogs) << "no close-shift dialog"; }
};

} // namespace

BoardDialogs::~BoardDialogs() {
    InstalledService<BoardDialogs>::forget(this);
}

BoardDialogs* BoardDialogs::instance() {
    return InstalledService<BoardDialogs>::current<LoggedBoardDialogs>();
}

void BoardDialogs::install(BoardDialogs* dialogs) {
    InstalledService<BoardDialogs>::install(dialogs);
}

} // namespace pos
