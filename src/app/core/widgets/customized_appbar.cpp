#include "app/core/widgets/customized_appbar.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/permissions.h"
#include "app/core/functions/refresh_board.h"
#include "app/core/widgets/bar_parts.h"
#include "app/core/widgets/board_dialogs.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/main_menus.h"
#include "app/core/widgets/screen_layout.h"
#include "app/core/widgets/sizer.h"
#include "app/services/navigation/route_openers.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace pos {
namespace {

const QString versionText = QStringLiteral("#v.0.0.5");

const QString menuItemsStyle = QStringLiteral("QMenu::item{height:48px;padding:0 16px}");

// How tight the wide row is drawn. Between the narrow width and the width the full row needs, the
// row tightens a step at a time, so that every menu title and the user's name stay whole down to
// the narrow width: smaller menu and version faces, then smaller gaps, then without the white
// circle, then narrower icon buttons (their icons stay 24). The name keeps its one line in the
// bar's height. Below the narrow width the row's one menu face keeps its size; the gaps, the
// circle and the icon buttons tighten as above.
struct RowFit {
    qreal points;
    int gap;
    int padding;
    bool circle;
    int icon = 48;
};
constexpr RowFit rowFits[] = {{14, 10, 4, true},    {12, 10, 4, true},   {11, 4, 2, true},
                              {10, 4, 2, false},    {9, 4, 2, false},    {8, 2, 1, false},
                              {8, 2, 1, false, 32}, {8, 2, 0, false, 28}};
constexpr int rowFitCount = int(std::size(rowFits));

// The menu's items are read when it opens, not when the bar was drawn.
void fillWhenShown(QMenu* popup, const MainMenu& menu) {
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, &menu] {
        popup->clear();
        for (const MenuItem* item : shownItems(menu)) {
            QAction* action = popup->addAction(item->caption);
            action->setData(item->value);
            QObject::connect(action, &QAction::triggered, popup, [item] { item->action(); });
        }
    });
}

// A face on the bar, its caption in white, that opens its pop-up menu.
QToolButton* barMenuButton(const QString& caption, QWidget* parent,
                           const RowFit& fit = rowFits[0]) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("menu"));
    button->setText(caption);
    QFont face = styles{}.smallWhite.font();
    face.setPointSizeF(fit.points);
    button->setFont(face);
    button->setStyleSheet(QStringLiteral("QToolButton{color:white;border:none;padding:0 %1px}"
                                         "QToolButton::menu-indicator{image:none}")
                              .arg(fit.padding));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* popup = new QMenu(button);
    popup->setStyleSheet(menuItemsStyle);
    button->setMenu(popup);
    return button;
}

QToolButton* menuButton(const MainMenu& menu, QWidget* parent, const RowFit& fit) {
    auto* button = barMenuButton(menu.caption, parent, fit);
    fillWhenShown(button->menu(), menu);
    return button;
}

// Below the narrow width the menus' captions have no room side by side and were squeezed to
// fragments: one face holds them all, each menu a submenu of it.
QToolButton* allMenusButton(QWidget* parent) {
    auto* button = barMenuButton(QStringLiteral("القوائم"), parent);
    button->setObjectName(QStringLiteral("allMenus"));
    for (const MainMenu* menu : shownMenus()) {
        QMenu* submenu = button->menu()->addMenu(menu->caption);
        submenu->setStyleSheet(menuItemsStyle);
        fillWhenShown(submenu, *menu);
    }
    return button;
}

} // namespace

CustomizedAppbar::CustomizedAppbar(bool automaticallyImplyLeading,
                                   std::function<void()> openEndDrawer, QWidget* parent)
    : QWidget(parent)
    , automaticallyImplyLeading_(automaticallyImplyLeading)
    , signedIn_(SignedInState::tryCurrent())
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
    // The drawer's button floats over the bar's end, where the row leaves room for it: a narrow
    // window clips the row beneath it, never the way into the drawer.
    if (openEndDrawer_) {
        drawerButton_ = barIconButton(QStringLiteral("menu"), Qt::white, openEndDrawer_);
        drawerButton_->setParent(this);
        drawerButton_->setObjectName(QStringLiteral("openDrawer"));
        drawerButton_->setStyleSheet(QStringLiteral("QToolButton{border:none;background:black}"));
    }
    rebuild();
    if (!signedIn_)
        return;
    follow({&signedIn_->userType, &signedIn_->vendorProfile, &signedIn_->employeeProfile}, this,
           [this] { showSignedIn(); });
    // A branch's configuration may bring another mode, and with it other menus to reach.
    connect(signedIn_, &SignedInState::configReplaced, this, [this] { showSignedIn(); });
    follow(signedIn_->notifiedOrderIds, this,
           [this](const std::vector<qint64>& ids) { bell_->setCount(int(ids.size())); });
}

QSize CustomizedAppbar::sizeHint() const {
    return {QWidget::sizeHint().width(), 56};
}

void CustomizedAppbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A bar whose session has gone (its page is on its way out) keeps the row it has: the menus
    // it would read depend on who is signed in.
    if (SignedInState::tryCurrent()) {
        if (isMobile(window()) != builtNarrow_)
            rebuild();
        else
            fitRow();
    }
    if (drawerButton_) {
        const int margin = layout_->contentsMargins().left();
        const int x = layoutDirection() == Qt::RightToLeft
                          ? margin
                          : width() - margin - drawerButton_->width();
        drawerButton_->move(x, (height() - drawerButton_->height()) / 2);
    }
}

// What the profile decides of the row: the menus shown and the gear. The items of a menu are read
// when it opens, so they need no new row.
QString CustomizedAppbar::access() const {
    QStringList shown;
    for (const MainMenu* menu : shownMenus())
        shown << menu->caption;
    if (checkPermission({permission::admin}))
        shown << QStringLiteral("gear");
    return shown.join(QLatin1Char('|'));
}

// A new name or a new count is written into the row as it stands, so a menu open at that moment
// stays open unless the row must be drawn tighter for the name; a change of what the user may
// reach builds a new row.
void CustomizedAppbar::showSignedIn() {
    if (access() != builtAccess_) {
        rebuild();
        return;
    }
    // The name is as wide at every fit: the row needs as much more or less at each.
    const int before = name_->sizeHint().width();
    name_->setText(signedIn_ ? signedIn_->userName() : QString());
    const int change = name_->sizeHint().width() - before;
    for (int& needed : neededWidths_)
        needed = needed > 0 ? needed + change : needed;
    fitRow();
}

// A menu may be the sender of the change (sign-out), so the old row goes when control returns.
void CustomizedAppbar::rebuild() {
    builtAccess_ = access();
    fit_ = 0;
    neededWidths_.clear();
    replaceRow();
    fitRow();
}

void CustomizedAppbar::replaceRow() {
    if (row_) {
        row_->hide();
        row_->deleteLater();
    }
    row_ = buildRow();
    layout_->insertWidget(0, row_);
    if (drawerButton_)
        drawerButton_->raise();
    if (neededWidths_.size() <= size_t(fit_))
        neededWidths_.resize(size_t(fit_) + 1, 0);
    // Measured as it will be drawn: the menus' style sheets pad them once polished.
    row_->ensurePolished();
    neededWidths_[size_t(fit_)] = row_->minimumSizeHint().width();
}

// The loosest row whose least width the bar holds; the tightest when none does.
void CustomizedAppbar::fitRow() {
    const QMargins margins = layout_->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    while (fit_ + 1 < rowFitCount && neededWidths_[size_t(fit_)] > room) {
        ++fit_;
        replaceRow();
    }
    while (fit_ > 0 && neededWidths_[size_t(fit_ - 1)] <= room) {
        --fit_;
        replaceRow();
    }
    // The name keeps its whole width while the row holds it; a row that cannot, even at its
    // tightest (a long name in a narrow window), lets it end in an ellipsis rather than cut it at
    // the bar's end.
    name_->setMinimumWidth(neededWidths_[size_t(fit_)] <= room ? name_->sizeHint().width() : 0);
}

QWidget* CustomizedAppbar::buildRow() {
    const RowFit& fit = rowFits[fit_];
    const auto gap = [&fit] { return new sizer(fit.gap); };
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    if (automaticallyImplyLeading_ && RouteStack::instance().entries().size() > 1)
        line->addWidget(barIconButton(QStringLiteral("arrow_back"), Qt::white,
                                      [] { RouteStack::instance().back(); }));
    auto* newInvoice = new appButton({.caption = QString::fromUtf8("فاتورة جديدة"),
                                      .onTap = [] { openNewOrder(); },
                                      .height = 28,
                                      .width = 144,
                                      .style = styles{}.smallCustomized(Qt::white)});
    line->addWidget(newInvoice);
    line->addWidget(gap());
    builtNarrow_ = isMobile(window());
    line->addWidget(buildMenuRow());
    line->addWidget(gap());
    if (builtNarrow_) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("versionBox"));
        line->addWidget(box);
    } else {
        TextStyle face = styles{}.smallWhite;
        face.size = fit.points;
        auto* version = new labelStyle(versionText, face);
        version->setObjectName(QStringLiteral("version"));
        // One line, never broken at its dots.
        version->setWordWrap(false);
        line->addWidget(version);
    }
    line->addStretch(1);
    line->addWidget(gap());
    bell_ = new notificationBell(signedIn_ ? int(signedIn_->notifiedOrderIds().size()) : 0);
    connect(bell_, &QToolButton::clicked, bell_,
            [] { BoardDialogs::instance()->showNotifications(); });
    line->addWidget(bell_);
    line->addWidget(barIconButton(QStringLiteral("refresh"), Qt::white,
                                  [this] { launch(refreshBoard(signedIn_), "refresh"); }));
    if (checkPermission({permission::admin})) {
        QWidget* gear = barIconButton(QStringLiteral("settings"), Qt::white, [] { openSetting(); });
        gear->setObjectName(QStringLiteral("gear"));
        line->addWidget(gear);
    }
    if (fit.circle) {
        line->addWidget(gap());
        line->addWidget(new whiteCircle);
    }
    line->addWidget(gap());
    // One line, whole: the row is measured with all of it and fits around it.
    name_ = new labelStyle(signedIn_ ? signedIn_->userName() : QString(), styles{}.smallWhite,
                           {.maxLines = 1});
    name_->setObjectName(QStringLiteral("userName"));
    name_->setMinimumWidth(name_->sizeHint().width());
    line->addWidget(name_);
    if (drawerButton_) {
        drawerButton_->setFixedWidth(fit.icon);
        line->addSpacing(fit.icon);
    }
    for (auto* icon : row->findChildren<QToolButton*>()) {
        if (!icon->menu() && icon != bell_)
            icon->setFixedWidth(fit.icon);
    }
    return row;
}

QWidget* CustomizedAppbar::buildMenuRow() {
    auto* menus = new QWidget;
    menus->setObjectName(QStringLiteral("menus"));
    auto* line = new QHBoxLayout(menus);
    line->setContentsMargins(0, 0, 0, 0);
    if (builtNarrow_) {
        line->addWidget(allMenusButton(menus));
        return menus;
    }
    line->setSpacing(rowFits[fit_].gap / 2);
    for (const MainMenu* menu : shownMenus())
        line->addWidget(menuButton(*menu, menus, rowFits[fit_]));
    return menus;
}

} // namespace pos
