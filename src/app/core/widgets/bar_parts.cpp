#include "app/core/widgets/bar_parts.h"

#include "app/core/constants/styles.h"
#include "app/core/widgets/interface_fonts.h"

#include <QLabel>
#include <QPainter>

namespace pos {

QToolButton* barIconButton(const QString& icon, const QColor& color, std::function<void()> onTap) {
    auto* button = new QToolButton;
    button->setObjectName(icon);
    button->setIcon(materialIcon(icon, color));
    button->setIconSize({24, 24});
    button->setFixedSize(48, 48);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent}"));
    if (onTap)
        QObject::connect(button, &QToolButton::clicked, button, [onTap] { onTap(); });
    return button;
}

notificationBell::notificationBell(int count, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(QStringLiteral("bell"));
    setIcon(materialIcon(QStringLiteral("notifications"), Qt::white));
    setIconSize({24, 24});
    setFixedSize(48, 48);
    setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent}"));
    setCount(count);
}

// No badge at all while there is nothing to count.
void notificationBell::setCount(int count) {
    if (count <= 0) {
        delete badge_;
        badge_ = nullptr;
        return;
    }
    if (!badge_) {
        badge_ = new QLabel(this);
        badge_->setObjectName(QStringLiteral("count"));
        badge_->setAlignment(Qt::AlignCenter);
        badge_->setFixedSize(20, 20);
        QFont font = styles{}.smallWhite.font();
        font.setPointSizeF(9);
        badge_->setFont(font);
        badge_->setStyleSheet(
            QStringLiteral("background:%1;color:white;border-radius:10px").arg(redColor.name()));
        // The bottom corner on the reading side's end.
        const int x = layoutDirection() == Qt::RightToLeft ? 0 : width() - badge_->width();
        badge_->move(x, height() - badge_->height());
        badge_->show();
    }
    badge_->setText(QString::number(count));
}

whiteCircle::whiteCircle(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("whiteCircle"));
    setFixedSize(32, 32);
}

void whiteCircle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(rect());
}

} // namespace pos
