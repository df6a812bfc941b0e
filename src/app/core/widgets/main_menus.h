#pragma once

#include <QString>
#include <functional>
#include <vector>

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

} // namespace pos
