#pragma once

namespace pos {

// The board's own dialogs that the wide bar and its menus open: the bell's sheet, the two table
// dialogs and the close of the shift. They belong to the board's module, which the program installs
// (installDesktopServices); while none is installed they are only logged.
class BoardDialogs {
public:
    virtual ~BoardDialogs();

    virtual void showNotifications() = 0;
    virtual void showTransferTable() = 0;
    virtual void showMergeTables() = 0;
    virtual void showCloseShift() = 0;

    // Never null.
    static BoardDialogs* instance();
    // The dialogs to use from now on; nullptr goes back to the log.
    static void install(BoardDialogs* dialogs);
};

} // namespace pos
