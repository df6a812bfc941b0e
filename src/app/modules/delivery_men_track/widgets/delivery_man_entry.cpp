/*
 * Builds one tappable row of the delivery men list: a title label over an order-count label, both
 * computed once from the copy of the man held by the entry. The data is const and the labels are
 * not refreshed, so a changed man needs a new entry. A left release inside the row runs the
 * callback given at construction.
 */
#include "app/modules/delivery_men_track/widgets/delivery_man_entry.h"

#include "app/core/constants/styles.h"
#include "app/core/widgets/label.h"

#include <QMouseEvent>
#include <QVBoxLayout>

// man_ and onTap are moved into the members, so the body must read man; man_ is already emptied
// there.
deliveryManEntry::deliveryManEntry(DeliveryMenModel man_, bool bordered,
                                   std::function<void()> onTap, QWidget* parent)
    : QFrame(parent)
    , man(std::move(man_))
    , onTap_(std::move(onTap)) {
    // The style sheet below selects by this name, which keeps its border and background off the
    // child labels; the two must change together.
    setObjectName(QStringLiteral("deliveryManEntry"));
    setCursor(Qt::PointingHandCursor);
    if (bordered)
        setStyleSheet(QStringLiteral("#deliveryManEntry{border:1px solid #B4B4B4;"
                                     "border-radius:8px;background:white}"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);
    const pos::styles s;
    // Cut with an ellipsis where the list is narrow.
    auto* name = new pos::labelStyle(title(man), s.normal);
    name->setObjectName(QStringLiteral("manTitle"));
    column->addWidget(name);
    column->addWidget(new pos::labelStyle(subtitle(man), s.smallCustomized(Qt::black)));
}

QString deliveryManEntry::title(const DeliveryMenModel& man) {
    // With no phone the brackets stay, so a man named "Ali" reads "Ali ()".
    return man.name() + QStringLiteral(" (") + man.phone.value_or(QString()) + QLatin1Char(')');
}

// A man whose count is not sent has none in hand.
QString deliveryManEntry::subtitle(const DeliveryMenModel& man) {
    return QStringLiteral("الأصناف الحالية: ") + QString::number(man.currentOrders.value_or(0));
}

void deliveryManEntry::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // The release reaches the pressed widget even when the pointer has left it, so a press dragged
    // off the row picks nobody.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        onTap_();
}
