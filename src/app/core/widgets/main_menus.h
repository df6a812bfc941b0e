#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace pos {

// One entry of a main menu: shown while its gate passes, its action runs when it is chosen.
struct MenuItem {
    int value;
    QString caption;
    std::function<bool()> shown;
    std::function<void()> action;
};

struct MainMenu {
    QString caption;
    std::function<bool()> shown;
    std::vector<MenuItem> items;
};

// The five menus of the wide bar, in the order shown, each with every item it can hold.
const std::vector<MainMenu>& mainMenus();

// The gates are read at the call, so a menu follows the profile and mode of that moment.
std::vector<const MainMenu*> shownMenus();
std::vector<const MenuItem*> shownItems(const MainMenu& menu);

// Content for a dialog or sheet whose screen is not drawn yet: a title over a line of text.
QWidget* placeholderContent(const QString& title, const QString& text = {});

} // namespace pos
