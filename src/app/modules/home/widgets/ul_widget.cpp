#include "app/modules/home/widgets/ul_widget.h"

#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

ULWidget::ULWidget(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , titleRow_(new QWidget)
    , arrow_(new QLabel)
    , content_(content) {
    titleRow_->setObjectName(QStringLiteral("groupTitle"));
    titleRow_->setCursor(Qt::PointingHandCursor);
    titleRow_->installEventFilter(this);
    auto* row = new QHBoxLayout(titleRow_);
    row->addWidget(new pos::label(title, {.fontSize = 16}), 1);
    row->addWidget(arrow_);

    auto* indented = new QWidget;
    auto* indent = new QVBoxLayout(indented);
    // A layout's margins are not mirrored: the indent goes on the side the lines start from.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    indent->setContentsMargins(rightToLeft ? 0 : 24, 0, rightToLeft ? 24 : 0, 0);
    indent->addWidget(content_);
    content_ = indented;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(titleRow_);
    column->addWidget(content_);
    showState();
}

void ULWidget::toggle() {
    expanded_ = !expanded_;
    showState();
}

void ULWidget::showState() {
    content_->setVisible(expanded_);
    arrow_->setObjectName(expanded_ ? QStringLiteral("arrowUp") : QStringLiteral("arrowDown"));
    arrow_->setPixmap(pos::materialIcon(expanded_ ? QStringLiteral("keyboard_arrow_up")
                                                  : QStringLiteral("keyboard_arrow_down"),
                                        Qt::black)
                          .pixmap(24, 24));
}

bool ULWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == titleRow_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        toggle();
    return QWidget::eventFilter(watched, event);
}
