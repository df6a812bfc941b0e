#include "app/modules/home/components/printing_window_dialogs.h"

#include "app/modules/home/widgets/order_printing.h"

namespace pos {

void PrintingWindowDialogs::showPrintingWindow(int orderId) {
    ::showPrintingWindow(orderId);
}

} // namespace pos
