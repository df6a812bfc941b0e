#include "app/modules/home/printing_window_presenter.h"

#include "platform/core/installed_service.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPrinting, "pos.printing")

class LoggingPresenter final : public PrintingWindowPresenter {
public:
    void showPrintingWindow(int orderId) override {
        qCInfo(lcPrinting) << "printing window for order" << orderId << "(no window to show it)";
    }
};

} // namespace

PrintingWindowPresenter::~PrintingWindowPresenter() {
    pos::InstalledService<PrintingWindowPresenter>::forget(this);
}

PrintingWindowPresenter* PrintingWindowPresenter::instance() {
    return pos::InstalledService<PrintingWindowPresenter>::current<LoggingPresenter>();
}

void PrintingWindowPresenter::install(PrintingWindowPresenter* presenter) {
    pos::InstalledService<PrintingWindowPresenter>::install(presenter);
}
