/*
 * Forwards the request to the free function; without :: it would call itself.
 */
#include "app/modules/home/components/printing_window_dialogs.h"

#include "app/modules/printing/widgets/printing_window.h"

namespace pos {

void PrintingWindowDialogs::showPrintingWindow(int orderId) {
    ::showPrintingWindow(orderId);
}

} // namespace pos
