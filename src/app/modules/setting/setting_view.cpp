/*
 * Shows the settings screen and redraws parts of it as the controller's observables change. A
 * stack holds an indicator and the real page, and switches to the page once a record exists. A
 * change of the branches or of the chosen one rebuilds the branch picker, and the end of loading
 * rebuilds the form. The view keeps no settings of its own: choices go to the controller and come
 * back through these followers.
 */
#include "app/modules/setting/setting_view.h"

#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/loading_switch.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/modules/setting/setting_controller.h"
#include "app/modules/setting/widgets/setting_form.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSettingMargin = 16;
constexpr int kBranchPickerWidth = 240;

QWidget* settingWholeIndicator() {
    auto* box = new QWidget;
    auto* centre = new QVBoxLayout(box);
    centre->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
    return box;
}

} // namespace

SettingView::SettingView()
    : controller_(pos::Registry::find<SettingController>()) {
    setObjectName(QStringLiteral("settingView"));
    QVBoxLayout* column = pos::barScreen(this);
    body_ = new QStackedWidget;
    top_ = new QHBoxLayout;
    scroll_ = new QScrollArea;
    column->addWidget(body_, 1);
    // Added first, so the indicator has index 0 and the page added further down has index 1. The
    // follower of config depends on this order.
    body_->addWidget(settingWholeIndicator());

    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(kSettingMargin, kSettingMargin, kSettingMargin, 0);
    rows->setSpacing(kSettingMargin);
    top_->setSpacing(10);
    // getConfig reads the chosen branch when it starts, so this button is what turns a choice in
    // the picker into a load.
    QPushButton* search =
        pos::searchButton([this] { pos::launch(controller_->getConfig(), "the configuration"); });
    search->setObjectName(QStringLiteral("searchButton"));
    pos::disableWhile(search, controller_->isLoading);
    top_->addWidget(search, 0, Qt::AlignBottom);
    top_->addStretch(1);
    rows->addLayout(top_);
    rows->addWidget(pos::divider());
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    rows->addWidget(new pos::LoadingSwitch(scroll_, controller_->isLoading), 1);
    body_->addWidget(page);

    pos::follow(controller_->config, this, [this](const std::optional<ConfigModel>& record) {
        // Edits of the form change config too, but a record is still there, so the page stays in
        // front.
        body_->setCurrentIndex(record ? 1 : 0);
    });
    pos::follow({&controller_->restaurants, &controller_->selectedRestaurant}, this,
                [this] { showBranches(); });
    // Each load or save that ends draws the form anew from the record it left; edits in between
    // write into the record and need no new drawing.
    pos::follow(controller_->isLoading, this, [this](bool loading) {
        if (!loading)
            showForm();
    });
}

// The branches as they stand now, showing the one chosen; a choice loads nothing.
void SettingView::showBranches() {
    const std::vector<RestaurantModel>& branches = controller_->restaurants();
    std::vector<pos::DropDownItem<int>> items;
    std::optional<int> shown;
    for (size_t i = 0; i < branches.size(); ++i) {
        // The item's value is the position in the list, not the branch's id. A branch without a
        // name gets an empty caption.
        items.push_back({int(i), branches[i].name.value_or(QString())});
        // With no branch chosen this is false for every entry, and the picker has no value to
        // show.
        if (controller_->selectedRestaurant() == branches[i])
            shown = int(i);
    }
    auto* picker = new pos::DropDownButtonWidget<int>(
        {.value = shown,
         .items = std::move(items),
         .onChanged =
             [this](const int& index) {
                 const auto& all = controller_->restaurants();
                 // The picker keeps the positions it was built with, so the index is checked
                 // against the list as it is now.
                 if (size_t(index) < all.size())
                     controller_->chooseRestaurant(all[size_t(index)]);
             },
         .caption = QStringLiteral("الفروع"),
         .width = kBranchPickerWidth});
    picker->setObjectName(QStringLiteral("branchPicker"));
    if (branchPicker_) {
        // replaceWidget returns the old layout item, which the caller must delete. The old picker
        // itself goes later, because its own onChanged may have led here: choosing a branch
        // changes selectedRestaurant, which rebuilds the picker.
        delete top_->replaceWidget(branchPicker_, picker);
        branchPicker_->deleteLater();
    } else {
        // The first picker goes to position 0, ahead of the search button; later ones take over
        // that place.
        top_->insertWidget(0, picker, 0, Qt::AlignBottom);
    }
    branchPicker_ = picker;
}

// The form that was showing may be where the save began, so it goes when control returns.
void SettingView::showForm() {
    if (!controller_->config())
        return;
    // takeWidget releases the old form from the scroll area. Without it, setWidget would delete
    // that form at once.
    if (QWidget* old = scroll_->takeWidget())
        old->deleteLater();
    scroll_->setWidget(new SettingForm(*controller_));
}
