#include "platform/ui/overlay_host.h"

#include "platform/ui/alert_content.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace pos {

namespace {

constexpr int kSnackBarMilliseconds = 4000;

QPointer<OverlayHost>& current() {
    static QPointer<OverlayHost> host;
    return host;
}

} // namespace

OverlayHost::OverlayHost(QWidget* window, const Clock& clock)
    : QObject(window)
    , window_(window)
    , clock_(clock) {
    current() = this;
    DialogService::install(this);
    window->installEventFilter(this);
}

OverlayHost::~OverlayHost() {
    if (current() == this)
        current() = nullptr;
    // The base destructor uninstalls this service.
}

OverlayHost* OverlayHost::instance() {
    return current();
}

Overlay* OverlayHost::show(QWidget* content, Overlay::Kind kind, bool dismissible) {
    auto* overlay = new Overlay(window_, content, kind, dismissible, clock_);
    overlays_.append(overlay);
    connect(overlay, &Overlay::closed, this, [this, overlay] {
        overlays_.removeAll(overlay);
        // The keys go back to the dialog beneath, if one is left.
        if (Overlay* beneath = topmost())
            beneath->content()->setFocus();
    });
    return overlay;
}

Overlay* OverlayHost::topmost() const {
    const QList<Overlay*> list = showing();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->kind() != Overlay::Kind::snackBar && !(*it)->isHidden())
            return *it;
    }
    return nullptr;
}

// Keys the widgets under the focus left unused reach the window. While a dialog or sheet is on
// top, Escape closes it as a tap outside does, and Enter presses the button that has the focus
// or else the dialog's primary one. A scanner's code never gets here: the wedge listener takes
// the Enter that ends it before any widget sees it.
bool OverlayHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::KeyPress)
        return pressKey(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

bool OverlayHost::pressKey(const QKeyEvent& key) {
    Overlay* top = topmost();
    if (!top || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (key.key() == Qt::Key_Escape) {
        if (!top->isDismissible())
            return false;
        top->close();
        return true;
    }
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if (!top->takesEnter(key))
        return true;
    auto* focused = qobject_cast<QAbstractButton*>(window_->focusWidget());
    QAbstractButton* button = focused && Overlay::containing(focused) == top && focused->isEnabled()
                                  ? focused
                                  : top->primaryButton();
    if (!button)
        return false;
    button->click();
    return true;
}

Overlay* OverlayHost::showDialog(QWidget* content, bool dismissible) {
    return show(content, Overlay::Kind::dialog, dismissible);
}

Overlay* OverlayHost::showBottomSheet(QWidget* content) {
    return show(content, Overlay::Kind::bottomSheet, true);
}

QList<Overlay*> OverlayHost::showing() const {
    QList<Overlay*> list;
    for (const auto& overlay : overlays_) {
        if (overlay && !overlay->isClosing())
            list.append(overlay);
    }
    return list;
}

void OverlayHost::showAlert(AlertKind kind, const QString& message, const QString& title) {
    QPushButton* okay = nullptr;
    QWidget* content =
        alertContent(kind, title.isEmpty() ? defaultTitle(kind) : title, message, &okay);
    Overlay* overlay = showDialog(content);
    connect(okay, &QPushButton::clicked, overlay, &Overlay::close);
}

void OverlayHost::showConfirmation(const QString& title, const QString& message,
                                   std::function<void()> onYes,
                                   const ConfirmationAnswers& answers) {
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QWidget* content = confirmationContent(title, message, answers, &yes, &no);
    Overlay* overlay = showDialog(content);
    connect(yes, &QPushButton::clicked, overlay, [onYes = std::move(onYes)] {
        if (onYes)
            onYes();
    });
    connect(no, &QPushButton::clicked, overlay, &Overlay::close);
}

void OverlayHost::showSnackBar(const QString& text, const SnackBarAction& action) {
    // A new message takes the place of the one showing.
    for (Overlay* overlay : showing()) {
        if (overlay->kind() == Overlay::Kind::snackBar)
            overlay->close();
    }
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    QPushButton* button = nullptr;
    if (!action.caption.isEmpty()) {
        button = new QPushButton(action.caption);
        button->setObjectName(QStringLiteral("snackBarAction"));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(
            QStringLiteral("QPushButton{color:#8BC34A;border:none;padding:4px 8px;"
                           "font-weight:bold}"));
        row->addWidget(button);
    }
    Overlay* overlay = show(content, Overlay::Kind::snackBar, false);
    if (button)
        connect(button, &QPushButton::clicked, overlay, [overlay, onPressed = action.onPressed] {
            overlay->close();
            if (onPressed)
                onPressed();
        });
    QTimer::singleShot(kSnackBarMilliseconds, overlay, &Overlay::close);
}

void OverlayHost::closeTopDialog() {
    const QList<Overlay*> list = showing();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->kind() != Overlay::Kind::snackBar) {
            (*it)->close();
            return;
        }
    }
}

} // namespace pos
