#pragma once

#include <QPushButton>
#include <QStringList>
#include <functional>

class QMenu;

namespace pos {

// A bordered box showing the current choice's label; pressing it opens a menu of the entries as
// they are at that moment, and the host hears which one was chosen. The host decides what the
// box shows next (setLabel).
class MenuPicker : public QPushButton {
    Q_OBJECT
public:
    MenuPicker(const QString& label, std::function<QStringList()> entries,
               std::function<void(int)> onChosen, QWidget* parent = nullptr);

    void setLabel(const QString& label) { setText(label); }

    // Opens the menu, as a press does; the open menu, or none.
    QMenu* openMenu();
    QMenu* menu() const { return menu_; }

private:
    std::function<QStringList()> entries_;
    std::function<void(int)> onChosen_;
    QMenu* menu_ = nullptr;
};

} // namespace pos
