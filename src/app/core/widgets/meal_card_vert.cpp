#include "app/core/widgets/meal_card_vert.h"

#include "app/core/constants/styles.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace pos {

mealCardVert::mealCardVert(MealModel meal, std::function<void(const MealModel&)> onTap,
                           QWidget* parent)
    : QFrame(parent)
    , meal_(std::move(meal))
    , onTap_(std::move(onTap))
    , name_(new QLabel(meal_.name.value_or(QString()))) {
    setObjectName(QStringLiteral("mealCardVert"));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#mealCardVert { border: 1px solid #9E9E9E; border-radius: 8px;"
                                 " background: white; }"));
    name_->setAlignment(Qt::AlignCenter);
    name_->setWordWrap(true);
    name_->setFont(styles().normalBold.font());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name_, 1, Qt::AlignCenter);
}

QString mealCardVert::nameText() const {
    return name_->text();
}

void mealCardVert::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onTap_) {
        // The callback may take the card away with the list it sits in.
        const auto onTap = onTap_;
        const MealModel meal = meal_;
        onTap(meal);
    }
}

} // namespace pos
