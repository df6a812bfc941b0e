#include "platform/ui/overlay.h"

#include "platform/core/clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

namespace pos {

namespace {

constexpr int kMargin = 24;
constexpr char kPrimary[] = "posPrimaryButton";
constexpr int kSnackBarHeight = 64;

bool isMouseButtonEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString cardStyle(Overlay::Kind kind) {
    switch (kind) {
    case Overlay::Kind::dialog:
        return QStringLiteral("#overlayCard { background: white; border-radius: 10px; }");
    case Overlay::Kind::bottomSheet:
        return QStringLiteral("#overlayCard { background: white; border-top-left-radius: 10px;"
                              " border-top-right-radius: 10px; }");
    case Overlay::Kind::snackBar:
        return QStringLiteral("#overlayCard { background: #323232; border-radius: 4px; }"
                              " #overlayCard QLabel { color: white; }");
    }
    return {};
}

} // namespace

Overlay::Overlay(QWidget* window, QWidget* content, Kind kind, bool dismissible, const Clock& clock)
    : QWidget(window)
    , window_(window)
    , content_(content)
    , card_(new QFrame(this))
    , kind_(kind)
    , dismissible_(dismissible)
    , clock_(clock)
    , opened_(clock.now()) {
    card_->setObjectName(QStringLiteral("overlayCard"));
    card_->setStyleSheet(cardStyle(kind));
    auto* cardLayout = new QVBoxLayout(card_);
    cardLayout->setContentsMargins(16, 16, 16, 16);
    cardLayout->addWidget(content);

    auto* layout = new QVBoxLayout(this);
    if (kind == Kind::dialog) {
        layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        // The card takes its content's size, at most the window's: a taller content (an alert's
        // long message) shrinks to fit and scrolls inside.
        layout->addWidget(card_, 0, Qt::AlignCenter);
    } else if (kind == Kind::bottomSheet) {
        layout->setContentsMargins(0, kMargin, 0, 0);
        layout->addStretch();
        layout->addWidget(card_);
    } else {
        layout->setContentsMargins(kMargin, 8, kMargin, 8);
        layout->addWidget(card_);
    }

    window->installEventFilter(this);
    // Presses go straight to the widget under them: only the application sees them all first.
    qApp->installEventFilter(this);
    fitWindow();
    raise();
    show();
    // The keys go to the dialog or sheet just shown; a snack bar only informs and leaves them
    // where they were.
    if (kind != Kind::snackBar)
        content->setFocus();
}

void Overlay::close() {
    if (closing_)
        return;
    closing_ = true;
    window_->removeEventFilter(this);
    qApp->removeEventFilter(this);
    hide();
    Q_EMIT closed();
    deleteLater();
}

Overlay* Overlay::containing(const QWidget* widget) {
    for (QObject* object = widget ? widget->parent() : nullptr; object; object = object->parent()) {
        if (auto* overlay = qobject_cast<Overlay*>(object))
            return overlay;
    }
    return nullptr;
}

void Overlay::closeContaining(const QWidget* widget) {
    if (Overlay* overlay = containing(widget))
        overlay->close();
}

void Overlay::markPrimary(QAbstractButton* button) {
    button->setProperty(kPrimary, true);
}

QAbstractButton* Overlay::primaryButton() const {
    QList<QAbstractButton*> buttons = content_->findChildren<QAbstractButton*>();
    if (auto* itself = qobject_cast<QAbstractButton*>(content_))
        buttons.prepend(itself);
    for (QAbstractButton* button : buttons) {
        if (button->property(kPrimary).toBool() && button->isEnabled() &&
            (button == content_ || button->isVisibleTo(content_)))
            return button;
    }
    return nullptr;
}

bool Overlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize)
        fitWindow();
    if (isMouseButtonEvent(event->type()) && holds(watched) && isSettling())
        return true;
    if (isEnter(event) && holds(watched) && !takesEnter(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool Overlay::holds(QObject* target) const {
    auto* widget = qobject_cast<QWidget*>(target);
    return widget && (widget == this || isAncestorOf(widget));
}

bool Overlay::isSettling() const {
    return clock_.now() <
           opened_.addMSecs(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool Overlay::takesEnter(const QKeyEvent& key) {
    if (isSettling())
        return false;
    // A held key repeats its press: only one that went down while this overlay showed counts.
    if (!key.isAutoRepeat())
        enterDown_ = key.type() == QEvent::KeyPress;
    return enterDown_;
}

void Overlay::fitWindow() {
    const QRect area = window_->rect();
    if (kind_ == Kind::snackBar)
        setGeometry(area.left(), area.bottom() - kSnackBarHeight - 16, area.width(),
                    kSnackBarHeight + 16);
    else
        setGeometry(area);
}

void Overlay::paintEvent(QPaintEvent*) {
    if (kind_ == Kind::snackBar)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
}

// A tap outside is a press and a release both outside the card.
void Overlay::mousePressEvent(QMouseEvent* event) {
    pressedOutside_ = !card_->geometry().contains(event->position().toPoint());
    event->accept();
}

void Overlay::mouseReleaseEvent(QMouseEvent* event) {
    const bool outside = !card_->geometry().contains(event->position().toPoint());
    if (pressedOutside_ && outside && dismissible_)
        close();
    pressedOutside_ = false;
    event->accept();
}

void Overlay::closeEvent(QCloseEvent* event) {
    close();
    event->accept();
}

} // namespace pos
