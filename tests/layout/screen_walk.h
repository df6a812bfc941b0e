#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace pos {
class HomeBoardDialogs;
class PrintingWindowDialogs;
} // namespace pos

namespace pos::test {

class DemoApp;

// A press on a screen that opens a dialog, a sheet or a page above it: false when the screen
// shows nothing to press. A press that changes the screen in place (a client chosen, his
// addresses shown) is read on the screen itself and undone after.
struct Press {
    QString name;
    std::function<bool(QWidget* page)> press;
    std::function<void()> undoInPlace{};
};

// A route as a user reaches it, and what opens one press away on it.
struct Screen {
    QString name;
    std::function<bool()> open;
    std::vector<Press> presses{};
};

// The sizes every screen is read at: two wide windows, one just above the narrow width and one
// below it.
const std::vector<QSize>& screenSizes();

// A demo account signed in against the demo back-end, walking screens: each is opened, read by
// the layout check at every size with each of its presses, and left.
class ScreenWalk {
public:
    explicit ScreenWalk(const QString& account);
    ~ScreenWalk();

    bool isReady() const;
    // One line a fault: "<route> <width> <account> | <path> | "<text>" | <what>". With
    // POS_SCREENSHOT_DIR set, each screen is saved at each size.
    QStringList walk(const std::vector<Screen>& screens);

private:
    QStringList read(const QString& where, QWidget* root, const QString& picture);
    QStringList readPresses(const Screen& screen, const QString& where);

    QString account_;
    std::unique_ptr<DemoApp> demo_;
    // The windows the bar and the order's screens ask for, over the walk's window.
    std::unique_ptr<HomeBoardDialogs> boardDialogs_;
    std::unique_ptr<PrintingWindowDialogs> printingWindows_;
    // The presses found at one size at least: one not found at any is reported once.
    QStringList pressed_;
};

// Presses: the visible button of the page with that object name or caption, and an item of
// the bar's menus.
QWidget* visibleButton(QWidget* page, const QString& nameOrCaption);
Press pressButton(const QString& nameOrCaption);
// The list button of the visible choice box with that object name or showing that caption: it
// opens the box's picker.
Press pressListOf(const QString& nameOrCaption);
Press chooseMenuItem(const QString& caption);
// The bar's drawer button, where the screen has one: the drawer is read over the screen and
// closed after.
Press openDrawer();

} // namespace pos::test
