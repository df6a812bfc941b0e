#include "app/modules/home/widgets/home_mobile.h"

#include "app/core/widgets/mobile_app_bar.h"
#include "app/modules/home/widgets/drawer_widget.h"

#include <QVBoxLayout>

HomeMobile::HomeMobile(QWidget* parent)
    : QWidget(parent)
    , drawer_(new DrawerWidget(this)) {
    setObjectName(QStringLiteral("homeMobile"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#homeMobile{background:white}"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new pos::MobileAppBar([drawer = drawer_] { drawer->openDrawer(); }));
    column->addStretch(1);
}
