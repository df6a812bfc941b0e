#include "platform/ui/inspector/inspector.h"

#include "platform/ui/inspector/inspector_panel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace pos {

namespace {

constexpr int kHoldMilliseconds = 700;
// A press that wanders further than this is a drag, not a long press.
constexpr int kSlop = 12;

} // namespace

Inspector::Inspector(QWidget* window, QString password)
    : QObject(window)
    , window_(window)
    , password_(std::move(password)) {
    hold_.setSingleShot(true);
    hold_.setInterval(kHoldMilliseconds);
    connect(&hold_, &QTimer::timeout, this, &Inspector::open);
    qApp->installEventFilter(this);
}

Inspector::~Inspector() {
    qApp->removeEventFilter(this);
}

bool Inspector::isOpen() const {
    return !panel_.isNull();
}

InspectorPanel* Inspector::panel() const {
    return panel_;
}

void Inspector::open() {
    if (isOpen())
        return;
    panel_ = new InspectorPanel(window_, password_);
}

bool Inspector::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!isOpen() && widget && widget->window() == window_ &&
            mouse->button() == Qt::LeftButton && !hold_.isActive()) {
            pressedAt_ = mouse->globalPosition().toPoint();
            hold_.start();
        }
        break;
    }
    case QEvent::MouseMove:
        if (hold_.isActive() &&
            (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - pressedAt_)
                    .manhattanLength() > kSlop)
            hold_.stop();
        break;
    case QEvent::MouseButtonRelease:
        hold_.stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pos
