#pragma once

#include "app/core/widgets/board_dialogs.h"

namespace pos {

// The board's dialogs as the bar opens them: the bell's sheet over the announced orders of whoever
// is signed in, and the table dialogs over the registered board's tables.
class HomeBoardDialogs final : public BoardDialogs {
public:
    void showNotifications() override;
    void showTransferTable() override;
    void showMergeTables() override;
    void showCloseShift() override;
};

} // namespace pos
