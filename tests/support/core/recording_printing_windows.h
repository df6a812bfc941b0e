#pragma once

#include "app/modules/home/printing_window_presenter.h"

#include <vector>

namespace pos::test {

// Records the printing windows a controller opens; installed while it lives.
class RecordingPrintingWindows final : public PrintingWindowPresenter {
public:
    RecordingPrintingWindows() { install(this); }
    ~RecordingPrintingWindows() override { install(nullptr); }

    void showPrintingWindow(int orderId) override { opened.push_back(orderId); }

    std::vector<int> opened;
};

} // namespace pos::test
