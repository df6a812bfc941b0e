#include "platform/ui/barcode_listener.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

namespace pos {
namespace {

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A character as a scanner types it: printable, with no shortcut modifier, and not a key held
// down (a scanner never repeats one).
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint() && !event.isAutoRepeat() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Shift and its kind: a scanner presses Shift for a capital letter in the middle of a code.
bool isModifier(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

} // namespace

// The one filter on the application while any listener is shown. Qt hands one key press to the
// window, then to the focus widget, then to each parent that leaves it unaccepted, and the filter
// sees every delivery: it tells the first from the rest, so that each press counts once. The keys
// of a run it holds back it keeps here, with the widget they were typed into, and sends them on
// to it when the run turns out to be typing.
class WedgeKeyboard : public QObject {
public:
    static WedgeKeyboard& instance() {
        static WedgeKeyboard* keyboard = new WedgeKeyboard(qApp);
        return *keyboard;
    }

    void add(BarcodeListener* listener) {
        // What was held back was typed for the listener heard so far.
        release();
        listeners_.removeIf(
            [listener](const QPointer<BarcodeListener>& l) { return l == listener; });
        listeners_.append(listener);
        if (listeners_.size() == 1)
            qApp->installEventFilter(this);
    }

    // The host is hidden or gone: keys held back for it are dropped with it, since what they
    // were typed into may be going as well.
    void remove(BarcodeListener* listener) {
        if (top() == listener)
            drop();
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
        if (replaying_)
            return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            // Whatever the click does comes after what was typed before it.
            release();
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        BarcodeListener* heard = top();
        if (!heard || !heard->hears(receiver))
            return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        if (type == QEvent::ShortcutOverride)
            return shortcutOverride(*heard, key);
        if (type == QEvent::KeyRelease) {
            // The release of a key held back follows it; later deliveries of one the filter
            // passed on change nothing.
            if (held_.empty())
                return false;
            hold(receiver, key);
            return true;
        }
        if (sameDelivery(receiver, key))
            return false;
        remember(receiver, key);
        return keyPressed(*heard, receiver, key);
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

    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> event;
    };

    BarcodeListener* top() const { return listeners_.isEmpty() ? nullptr : listeners_.last(); }

    // Claiming the override keeps a shortcut on Enter from firing before the press; any key
    // other than a character lets what was held back go first, before a shortcut can act.
    bool shortcutOverride(BarcodeListener& heard, QKeyEvent& key) {
        if (isEnter(key) && !heard.focusInBox() && heard.wedge_.wouldEndCode()) {
            key.accept();
            return true;
        }
        if (!typesText(key) && !isModifier(key))
            release();
        return false;
    }

    bool keyPressed(BarcodeListener& heard, QObject* receiver, QKeyEvent& key) {
        BarcodeWedge& wedge = heard.wedge_;
        if (isEnter(key)) {
            if (heard.focusInBox()) {
                release();
                wedge.reset();
                return false;
            }
            const std::optional<QString> code = wedge.enter();
            if (!code) {
                release();
                return false;
            }
            drop();
            // The host may close itself on a code, and the listener with it: nothing of either
            // is touched after the call.
            heard.report(*code);
            return true;
        }
        if (typesText(key)) {
            if (!wedge.continuesRun())
                release();
            wedge.character(key.text());
            if (heard.focusInBox())
                return false;
            hold(receiver, key);
            watchRun(wedge);
            return true;
        }
        if (isModifier(key))
            return false;
        release();
        wedge.reset();
        return false;
    }

    // A key the platform hands to a window goes on to the widget that has the focus there: that
    // is where it was typed, even when a click moves the focus before it is sent on.
    void hold(QObject* receiver, const QKeyEvent& key) {
        QObject* typedInto = receiver;
        if (auto* window = qobject_cast<QWindow*>(receiver)) {
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus->window()->windowHandle() == window)
                typedInto = focus;
        }
        held_.push_back(
            {typedInto, std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(key.clone()))});
    }

    // Once the run is over without its Enter, what was held back is typing after all.
    void watchRun(const BarcodeWedge& wedge) {
        stopWatching();
        runWatch_ = new QObject(this);
        wedge.clock().every(wedge.gap() + std::chrono::milliseconds(1), runWatch_,
                            [this, watch = runWatch_.data()] {
                                if (watch != runWatch_)
                                    return;
                                BarcodeListener* heard = top();
                                if (!heard || !heard->wedge_.continuesRun())
                                    release();
                            });
    }

    void stopWatching() {
        if (runWatch_)
            runWatch_->deleteLater();
        runWatch_ = nullptr;
    }

    // Sends the keys held back on to where they were going, in the order they were typed.
    void release() {
        stopWatching();
        if (held_.empty())
            return;
        const std::vector<Held> keys = std::move(held_);
        held_.clear();
        replaying_ = true;
        for (const Held& key : keys)
            if (key.receiver)
                QCoreApplication::sendEvent(key.receiver, key.event.get());
        replaying_ = false;
    }

    void drop() {
        stopWatching();
        held_.clear();
    }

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
    std::vector<Held> held_;
    QPointer<QObject> runWatch_;
    bool replaying_ = false;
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

bool BarcodeListener::hears(QObject* receiver) const {
    const QWidget* window = host_->window();
    if (auto* handle = qobject_cast<QWindow*>(receiver))
        return window->windowHandle() == handle;
    return receiver->isWidgetType() && static_cast<QWidget*>(receiver)->window() == window;
}

bool BarcodeListener::focusInBox() const {
    QWidget* focus = QApplication::focusWidget();
    return box_ && focus && (focus == box_ || box_->isAncestorOf(focus));
}

void BarcodeListener::report(const QString& code) {
    const auto onCode = onCode_;
    onCode(code);
}

} // namespace pos
