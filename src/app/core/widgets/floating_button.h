#pragma once

#include <QToolButton>
#include <functional>

namespace pos {

// A round green button with a white icon that floats over its parent's bottom end corner (the
// bottom left one in a right-to-left screen), staying there as the parent is resized.
class FloatingButton : public QToolButton {
    Q_OBJECT
public:
    FloatingButton(const QString& icon, std::function<void()> onTap, QWidget* parent);

    // The strip at the bottom of its parent that the button and its margins take: a pane keeps
    // its actions out of it, so that the button never lies over one.
    static int reservedHeight();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
};

} // namespace pos
