#pragma once

#include <QWidget>

class PrintingWindowController;
class QBoxLayout;
class QVBoxLayout;

// An order's printing window: its preview beside the print buttons, shown in the common dialog
// frame. It reads the order itself when it is made, showing a progress indicator until then.
class PrintingWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintingWindow(int orderId, QWidget* parent = nullptr);

    PrintingWindowController& controller() const { return *controller_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    QWidget* buttons();
    void fitHalves();

    PrintingWindowController* controller_;
    QVBoxLayout* layout_;
    QWidget* body_ = nullptr;
    QBoxLayout* halves_ = nullptr;
    // The least width that holds the two halves side by side.
    int besideWidth_ = 0;
};

// Opens the printing window of an order over the current screen.
void showPrintingWindow(int orderId);
