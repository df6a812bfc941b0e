#include "platform/ui/barcode_listener.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace pos {
namespace {

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

// The one filter on the application while any listener is shown. Qt hands one key press to the
// window, then to the focus widget, then to each parent that leaves it unaccepted, and the filter
// sees every delivery: it tells the first from the rest, so that each press counts once.
class WedgeKeyboard : public QObject {
public:
    static WedgeKeyboard& instance() {
        static WedgeKeyboard* keyboard = new WedgeKeyboard(qApp);
        return *keyboard;
    }

    void add(BarcodeListener* listener) {
        remove(listener);
        listeners_.append(listener);
        if (listeners_.size() == 1)
            qApp->installEventFilter(this);
    }

    void remove(BarcodeListener* listener) {
        listeners_.removeIf(
            [listener](const QPointer<BarcodeListener>& l) { return l.isNull() || l == listener; });
        if (listeners_.isEmpty())
            qApp->removeEventFilter(this);
    }

    bool has(const BarcodeListener* listener) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [listener](const auto& l) { return l == listener; });
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        BarcodeListener* top = listeners_.isEmpty() ? nullptr : listeners_.last().data();
        if (!top)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (type == QEvent::ShortcutOverride) {
            // Claiming the override keeps a shortcut on Enter from firing before the press.
            if (!top->wouldSwallow(key))
                return false;
            event->accept();
            return true;
        }
        if (sameDelivery(receiver, key))
            return false;
        remember(receiver, key);
        return top->keyPressed(key);
    }

private:
    using QObject::QObject;

    struct Delivery {
        const QEvent* event = nullptr;
        QPointer<QObject> receiver;
        int key = 0;
        QString text;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp = 0;
    };

    // A later delivery of the last press goes from its window to a widget inside it, or from a
    // widget to one of its ancestors. A new press (even one built at the same address) starts
    // again at a window or at the focus widget.
    bool sameDelivery(QObject* receiver, const QKeyEvent& key) const {
        if (&key != last_.event || !last_.receiver || key.key() != last_.key ||
            key.text() != last_.text || key.modifiers() != last_.modifiers ||
            key.timestamp() != last_.timestamp || !receiver->isWidgetType())
            return false;
        auto* next = static_cast<QWidget*>(receiver);
        if (auto* window = qobject_cast<QWindow*>(last_.receiver.data()))
            return next->window()->windowHandle() == window;
        if (!last_.receiver->isWidgetType())
            return false;
        auto* previous = static_cast<QWidget*>(last_.receiver.data());
        return next != previous && next->isAncestorOf(previous);
    }

    void remember(QObject* receiver, const QKeyEvent& key) {
        last_ = {&key, receiver, key.key(), key.text(), key.modifiers(), key.timestamp()};
    }

    QList<QPointer<BarcodeListener>> listeners_;
    Delivery last_;
};

BarcodeListener::BarcodeListener(QWidget* host, std::function<void(const QString&)> onCode,
                                 Clock& clock)
    : QObject(host)
    , host_(host)
    , onCode_(std::move(onCode))
    , wedge_(clock) {
    host_->installEventFilter(this);
    if (host_->isVisible())
        WedgeKeyboard::instance().add(this);
}

BarcodeListener::~BarcodeListener() {
    WedgeKeyboard::instance().remove(this);
}

void BarcodeListener::setBox(QWidget* box) {
    box_ = box;
}

bool BarcodeListener::isListening() const {
    return WedgeKeyboard::instance().has(this);
}

bool BarcodeListener::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_) {
        if (event->type() == QEvent::Show) {
            wedge_.reset();
            WedgeKeyboard::instance().add(this);
        } else if (event->type() == QEvent::Hide) {
            WedgeKeyboard::instance().remove(this);
        }
    }
    return QObject::eventFilter(watched, event);
}

bool BarcodeListener::focusInBox() const {
    QWidget* focus = QApplication::focusWidget();
    return box_ && focus && (focus == box_ || box_->isAncestorOf(focus));
}

bool BarcodeListener::wouldSwallow(const QKeyEvent& event) const {
    return isEnter(event) && !focusInBox() && wedge_.wouldEndCode();
}

bool BarcodeListener::keyPressed(const QKeyEvent& event) {
    if (isEnter(event)) {
        if (focusInBox()) {
            wedge_.reset();
            return false;
        }
        const std::optional<QString> code = wedge_.enter();
        if (!code)
            return false;
        // The host may close itself on a code, and this listener with it: nothing of it is
        // touched after the call.
        const auto onCode = onCode_;
        onCode(*code);
        return true;
    }
    if (typesText(event))
        wedge_.character(event.text());
    return false;
}

} // namespace pos
