#pragma once

#include <QWidget>

// The narrow board's way to print an order: a page under the wide bar that opens the back
// office's invoice page of the order in the system browser, then leaves the stack and signs in
// again with the remembered sign-in.
class ReceiptPrinting : public QWidget {
    Q_OBJECT
public:
    explicit ReceiptPrinting(int orderId, QWidget* parent = nullptr);

    const int orderId;
};

// Pushes the page for `orderId` as an unnamed entry of the route stack and starts its work.
void showReceiptPrinting(int orderId);
