#pragma once

#include "app/modules/home/printing_window_presenter.h"

namespace pos {

// The printing window over the main window, for the controllers that ask for it.
class PrintingWindowDialogs final : public PrintingWindowPresenter {
public:
    void showPrintingWindow(int orderId) override;
};

} // namespace pos
