#pragma once

#include <qcoro/qcorotask.h>

struct Order;
struct CloseShiftModel;
struct InventoryTransactionModel;

// Builds every printed document and hands it to the print service (pos::PrintService) as the
// job "Document". It holds nothing: make one for each print.
//
// Each operation completes once the print dialog has closed, whether the user printed or
// cancelled, and fails with pos::PrintError alone, whatever went wrong (an order without its
// lines, an unreadable date, a status change that never reached the back-end, no board to read
// the vendor's texts from, a printer that refused the page); what() tells the log which.
//
//     try {
//         co_await InvoicePrinter().printClientInvoice(order);
//     } catch (const pos::PrintError& error) {
//         ...
//     }
class InvoicePrinter {
public:
    // Builds the client receipt, with the vendor's logo when one loads, then marks the order
    // "picked_up" and prints. A refused status change still prints; nothing is sent when the
    // receipt cannot be built.
    QCoro::Task<> printClientInvoice(Order order) const;
    // The kitchen ticket, marking the order "processing" in the same way.
    QCoro::Task<> printKitchenInvoice(Order order) const;
    // The close-shift ticket; it sends nothing.
    QCoro::Task<> printCloseShift(CloseShiftModel shift) const;
    // The A4 inventory transaction document; it sends nothing.
    QCoro::Task<> printA4(InventoryTransactionModel transaction) const;
};
