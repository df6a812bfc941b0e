#pragma once

// Opens an order's printing window over the board. Until the printing window exists this shows
// a stand-in naming the order it was opened for.
void showPrintingWindow(int orderId);
