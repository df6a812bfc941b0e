#pragma once

#include <QWidget>

class PrintingWindowController;
class QVBoxLayout;

// An order's printing window: its preview beside the print buttons, shown in the common dialog
// frame. It reads the order itself when it is made, showing a progress indicator until then.
class PrintingWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintingWindow(int orderId, QWidget* parent = nullptr);

    PrintingWindowController& controller() const { return *controller_; }

private:
    void render();
    QWidget* buttons();

    PrintingWindowController* controller_;
    QVBoxLayout* layout_;
    QWidget* body_ = nullptr;
};

// Opens the printing window of an order over the current screen.
void showPrintingWindow(int orderId);
