#include "app/core/widgets/screen_layout.h"

#include "app/core/functions/layout.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace pos {
namespace {

const QWidget* currentWindow() {
    if (const QWidget* active = QApplication::activeWindow())
        return active;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->isWindow())
            return top;
    }
    return nullptr;
}

// Watches its screen's resizes and showings.
class LayoutFollower : public QObject {
public:
    LayoutFollower(QWidget* screen, std::function<void(bool)> rebuild)
        : QObject(screen)
        , screen_(screen)
        , rebuild_(std::move(rebuild))
        , narrow_(isMobile()) {
        screen->installEventFilter(this);
    }

    bool narrow() const { return narrow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == screen_ &&
            (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            const bool narrow = isMobile(screen_->window());
            if (narrow != narrow_) {
                narrow_ = narrow;
                rebuild_(narrow);
            }
        }
        return false;
    }

private:
    QWidget* screen_;
    std::function<void(bool)> rebuild_;
    bool narrow_;
};

} // namespace

bool followLayout(QWidget* screen, std::function<void(bool narrow)> rebuild) {
    return (new LayoutFollower(screen, std::move(rebuild)))->narrow();
}

bool isMobile(const QWidget* context) {
    const QWidget* measured = context ? context : currentWindow();
    return measured && isMobileWidth(measured->width());
}

} // namespace pos
