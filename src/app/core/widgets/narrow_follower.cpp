#include "app/core/widgets/narrow_follower.h"

#include "app/core/widgets/screen_layout.h"

#include <QEvent>
#include <QWidget>

namespace pos {

NarrowFollower::NarrowFollower(QWidget* screen, std::function<void(bool narrow)> crossed)
    : QObject(screen)
    , screen_(screen)
    , crossed_(std::move(crossed))
    , narrow_(isMobile()) {
    screen->installEventFilter(this);
}

bool NarrowFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched == screen_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        const bool narrow = isMobile(screen_->window());
        if (narrow != narrow_) {
            narrow_ = narrow;
            crossed_(narrow);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pos
