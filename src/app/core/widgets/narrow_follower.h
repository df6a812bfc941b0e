#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace pos {

// Tells a screen when its window crosses the narrow width (700), so that it changes its layout.
// A screen under another one is not resized with the window: it catches up when it shows again.
class NarrowFollower : public QObject {
    Q_OBJECT
public:
    // Until the screen is in its window, the window the user works in decides.
    NarrowFollower(QWidget* screen, std::function<void(bool narrow)> crossed);

    bool isNarrow() const { return narrow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* screen_;
    std::function<void(bool)> crossed_;
    bool narrow_;
};

} // namespace pos
