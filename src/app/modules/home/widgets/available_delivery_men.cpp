#include "app/modules/home/widgets/available_delivery_men.h"

#include "app/core/constants/styles.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/label.h"
#include "app/modules/home/home_controller.h"

#include <QVBoxLayout>

availableDeliveryMen::availableDeliveryMen(HomeController& home, QWidget* parent)
    : QWidget(parent)
    , home_(home)
    , chips_(new QWidget) {
    setObjectName(QStringLiteral("availableDeliveryMen"));
    new pos::FlowLayout(chips_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new pos::labelStyle(QStringLiteral("عمال التوصيل المتاحين في الصالة"),
                                          pos::styles().normalBold));
    column->addWidget(chips_);
    pos::follow(home.deliveryMen, this, [this] { showMen(); });
    // Shown with its host; showing it here would make a window of a panel not yet placed.
    setHidden(home.deliveryMen().empty());
}

void availableDeliveryMen::showMen() {
    QLayout* flow = chips_->layout();
    while (QLayoutItem* item = flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const DeliveryMenModel& man : home_.deliveryMen()) {
        auto* chip = new QLabel(man.name());
        chip->setObjectName(QStringLiteral("deliveryManChip"));
        chip->setStyleSheet(QStringLiteral("QLabel{border:1px solid %1;border-radius:12px;"
                                           "padding:3px 10px}")
                                .arg(pos::mainColor.name()));
        flow->addWidget(chip);
    }
    if (parentWidget())
        setVisible(!home_.deliveryMen().empty());
}
