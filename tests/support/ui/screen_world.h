#pragma once

#include "support/core/fake_backend.h"
#include "support/ui/app_window.h"

#include <QString>
#include <memory>

class QWidget;

namespace pos::test {

// A main window over the application's routes at 1400 by 900, the board idle beneath, signed in
// as `who` with the configuration read from `configJson`; its overlays on `overlayClock` when
// given.
std::unique_ptr<AppWindow> openRoutesWindow(const QString& who, const char* configJson = "{}",
                                            const pos::Clock* overlayClock = nullptr);

// A fake back-end signed in to, which answers unscripted requests with an empty list, and the
// window a test opens over it. Ending it signs out and closes the window before the back-end.
struct ScreenWorld {
    ScreenWorld();
    ~ScreenWorld();
    void open(const QString& who, const char* configJson = "{}",
              const pos::Clock* overlayClock = nullptr) {
        app = openRoutesWindow(who, configJson, overlayClock);
    }
    QWidget& window() { return app->window(); }

    FakeBackend backend;
    std::unique_ptr<AppWindow> app;
};

} // namespace pos::test
