#include "app/core/widgets/customized_appbar.h"

#include "app/core/constants/styles.h"
#include "app/core/functions/permissions.h"
#include "app/core/functions/refresh_board.h"
#include "app/core/widgets/bar_parts.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/main_menus.h"
#include "app/core/widgets/screen_layout.h"
#include "app/core/widgets/sizer.h"
#include "app/modules/home/components/notification_widget.h"
#include "app/modules/home/home_controller.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace pos {
namespace {

const QString versionText = QStringLiteral("#v.0.0.5");

QString joinName(const OptText& first, const OptText& last) {
    return first.value_or(QString()) + QLatin1Char(' ') + last.value_or(QString());
}

// The menu's items are read when it opens, not when the bar was drawn.
QToolButton* menuButton(const MainMenu& menu, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("menu"));
    button->setText(menu.caption);
    button->setFont(styles{}.smallWhite.font());
    button->setStyleSheet(QStringLiteral("QToolButton{color:white;border:none;padding:0 4px}"
                                         "QToolButton::menu-indicator{image:none}"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* popup = new QMenu(button);
    popup->setStyleSheet(QStringLiteral("QMenu::item{height:48px;padding:0 16px}"));
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, &menu] {
        popup->clear();
        for (const MenuItem* item : shownItems(menu)) {
            QAction* action = popup->addAction(item->caption);
            action->setData(item->value);
            QObject::connect(action, &QAction::triggered, popup, [item] { item->action(); });
        }
    });
    button->setMenu(popup);
    return button;
}

} // namespace

CustomizedAppbar::CustomizedAppbar(bool automaticallyImplyLeading, HomeController* homeController,
                                   std::function<void()> openEndDrawer, QWidget* parent)
    : QWidget(parent)
    , automaticallyImplyLeading_(automaticallyImplyLeading)
    , homeController_(homeController)
    , openEndDrawer_(std::move(openEndDrawer))
    , layout_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("customizedAppbar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#customizedAppbar{background:black}"));
    setFixedHeight(56);
    // Its row never sets the window's least width: narrowed below what the row needs, the bar
    // clips its end rather than keeping the window (and the narrow layouts below 700) out of reach.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout_->setContentsMargins(8, 0, 8, 0);
    if (homeController_) {
        for (ObservableBase* watched : std::initializer_list<ObservableBase*>{
                 &homeController_->userType, &homeController_->vendorProfile,
                 &homeController_->employeeProfile, &homeController_->notifiedOrderIds})
            connect(watched, &ObservableBase::changed, this, &CustomizedAppbar::rebuild);
    }
    // The drawer's button floats over the bar's end, where the row leaves room for it: a narrow
    // window clips the row beneath it, never the way into the drawer.
    if (openEndDrawer_) {
        drawerButton_ = barIconButton(QStringLiteral("menu"), Qt::white, openEndDrawer_);
        drawerButton_->setParent(this);
        drawerButton_->setObjectName(QStringLiteral("openDrawer"));
        drawerButton_->setStyleSheet(QStringLiteral("QToolButton{border:none;background:black}"));
    }
    rebuild();
}

QSize CustomizedAppbar::sizeHint() const {
    return {QWidget::sizeHint().width(), 56};
}

QString CustomizedAppbar::userName(const HomeController& home) {
    if (home.userType.get() != 1) {
        const auto& employee = home.employeeProfile.get();
        return employee ? joinName(employee->fName, employee->lName) : joinName({}, {});
    }
    const auto& owner = home.vendorProfile.get();
    return owner ? joinName(owner->fName, owner->lName) : joinName({}, {});
}

void CustomizedAppbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMobile(window()) != builtNarrow_)
        rebuild();
    if (drawerButton_) {
        const int margin = layout_->contentsMargins().left();
        const int x = layoutDirection() == Qt::RightToLeft
                          ? margin
                          : width() - margin - drawerButton_->width();
        drawerButton_->move(x, (height() - drawerButton_->height()) / 2);
    }
}

// A menu may be the sender of the change (sign-out), so the old row goes when control returns.
void CustomizedAppbar::rebuild() {
    if (row_) {
        row_->hide();
        row_->deleteLater();
    }
    row_ = buildRow();
    layout_->insertWidget(0, row_);
    if (drawerButton_)
        drawerButton_->raise();
}

QWidget* CustomizedAppbar::buildRow() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    if (automaticallyImplyLeading_ && RouteStack::instance().entries().size() > 1)
        line->addWidget(barIconButton(QStringLiteral("arrow_back"), Qt::white,
                                      [] { RouteStack::instance().back(); }));
    auto* newInvoice =
        new appButton({.caption = QString::fromUtf8("فاتورة جديدة"),
                       .onTap = [] { RouteStack::instance().push(QStringLiteral("/new-order")); },
                       .height = 28,
                       .width = 144,
                       .style = styles{}.smallCustomized(Qt::white)});
    line->addWidget(newInvoice);
    line->addWidget(new sizer);
    line->addWidget(buildMenuRow());
    line->addWidget(new sizer);
    builtNarrow_ = isMobile(window());
    if (builtNarrow_) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("versionBox"));
        line->addWidget(box);
    } else {
        auto* version = new labelStyle(versionText, styles{}.smallWhite);
        version->setObjectName(QStringLiteral("version"));
        line->addWidget(version);
    }
    line->addStretch(1);
    line->addWidget(new sizer);
    line->addWidget(buildBell());
    line->addWidget(barIconButton(QStringLiteral("refresh"), Qt::white,
                                  [this] { refreshBoard(homeController_); }));
    if (checkPermission({QStringLiteral("admin")})) {
        QWidget* gear = barIconButton(QStringLiteral("settings"), Qt::white, [] {
            RouteStack::instance().push(QStringLiteral("/setting"));
        });
        gear->setObjectName(QStringLiteral("gear"));
        line->addWidget(gear);
    }
    line->addWidget(new sizer);
    line->addWidget(new whiteCircle);
    line->addWidget(new sizer);
    // One line, ending in an ellipsis when the row has no room for all of it.
    auto* name = new labelStyle(homeController_ ? userName(*homeController_) : QString(),
                                styles{}.smallWhite, {.maxLines = 1});
    name->setObjectName(QStringLiteral("userName"));
    line->addWidget(name);
    if (drawerButton_)
        line->addSpacing(drawerButton_->width());
    return row;
}

QWidget* CustomizedAppbar::buildMenuRow() {
    auto* menus = new QWidget;
    menus->setObjectName(QStringLiteral("menus"));
    auto* line = new QHBoxLayout(menus);
    line->setContentsMargins(0, 0, 0, 0);
    for (const MainMenu* menu : shownMenus())
        line->addWidget(menuButton(*menu, menus));
    return menus;
}

QWidget* CustomizedAppbar::buildBell() {
    const int count = homeController_ ? int(homeController_->notifiedOrderIds.get().size()) : 0;
    auto* bell = new notificationBell(count);
    QPointer<HomeController> home = homeController_;
    connect(bell, &QToolButton::clicked, bell, [home] {
        OverlayHost* overlays = OverlayHost::instance();
        if (!overlays)
            return;
        overlays->showBottomSheet(new notificationWidget(home));
    });
    return bell;
}

} // namespace pos
