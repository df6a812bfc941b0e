#pragma once

// Opens an order's printing window. Controllers ask for it without knowing about widgets: the
// desktop shell installs the window, tests install a recording one.
class PrintingWindowPresenter {
public:
    virtual ~PrintingWindowPresenter();

    // Returns at once; the window lives on its own.
    virtual void showPrintingWindow(int orderId) = 0;

    // Never null: without an installed presenter the request only goes to the log.
    static PrintingWindowPresenter* instance();
    // The presenter to use from now on; nullptr goes back to the log.
    static void install(PrintingWindowPresenter* presenter);
};
