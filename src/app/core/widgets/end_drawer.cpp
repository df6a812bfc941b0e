#include "app/core/widgets/end_drawer.h"

#include "app/core/widgets/white_background.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace pos {

EndDrawer::EndDrawer(QWidget* screen, int panelWidth)
    : QWidget(screen)
    , panel_(new QWidget(this))
    , panelWidth_(panelWidth) {
    setObjectName(QStringLiteral("drawer"));
    panel_->setObjectName(QStringLiteral("drawerPanel"));
    whiteBackground(panel_);
    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    screen->installEventFilter(this);
    // Open, it takes the keyboard, so that Escape closes it as a tap beside it does.
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void EndDrawer::setContent(QWidget* content) {
    if (content_) {
        // The old content may be the sender of what replaced it.
        content_->hide();
        content_->deleteLater();
    }
    content_ = content;
    if (content_)
        panel_->layout()->addWidget(content_);
}

void EndDrawer::openDrawer() {
    setGeometry(parentWidget()->rect());
    raise();
    show();
    setFocus(Qt::PopupFocusReason);
}

void EndDrawer::closeDrawer() {
    hide();
}

bool EndDrawer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void EndDrawer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 0x8a));
}

void EndDrawer::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        !panel_->geometry().contains(event->position().toPoint()))
        closeDrawer();
}

void EndDrawer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeDrawer();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EndDrawer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePanel();
}

// The end edge is the left one in a right-to-left screen.
void EndDrawer::placePanel() {
    const int width = qMin(panelWidth_, this->width());
    const int x = layoutDirection() == Qt::RightToLeft ? 0 : this->width() - width;
    panel_->setGeometry(x, 0, width, height());
}

} // namespace pos
