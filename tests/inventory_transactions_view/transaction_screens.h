#pragma once

#include "support/core/fake_backend.h"
#include "support/ui/app_window.h"

#include <QString>
#include <QStringList>
#include <memory>

class QAbstractItemView;
class QWidget;

namespace pos {
class ActionCellDelegate;
}

// What the transaction screens' tests share.
namespace transaction_screens {

// A main window over the application's routes at 1400 by 900, the board idle beneath.
std::unique_ptr<pos::test::AppWindow> openWindow(const QString& who);

// A fake back-end signed in to, which answers unscripted requests with an empty list, and the
// window a test opens over it. Ending it signs out and closes the window before the back-end.
struct ScreenWorld {
    ScreenWorld();
    ~ScreenWorld();
    void open(const QString& who) { app = openWindow(who); }
    QWidget& window() { return app->window(); }

    pos::test::FakeBackend backend;
    std::unique_ptr<pos::test::AppWindow> app;
};

// The cells of a table's row, as shown.
QStringList rowTexts(const QAbstractItemView* table, int row);
// Clicks the `part`-th control the delegate draws in that cell; false when there is none.
bool clickCellPart(QAbstractItemView* table, int row, int column, int part);
// How many controls the cell shows.
int cellParts(QAbstractItemView* table, int row, int column);

// Saves a grab of the window under POS_SCREENSHOT_DIR when it is set.
void screenshot(QWidget& window, const QString& name);

} // namespace transaction_screens
