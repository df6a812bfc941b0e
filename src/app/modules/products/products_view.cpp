#include "app/modules/products/products_view.h"

#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/list_screen.h"
#include "app/core/widgets/mobile_app_bar.h"
#include "app/core/widgets/narrow_follower.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/home/widgets/drawer_widget.h"
#include "app/modules/products/products_controller.h"
#include "app/modules/products/widgets/products_parts.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

pos::appButton* productsButton(const QString& caption, std::function<void()> onTap,
                               const QString& objectName, std::optional<int> width = {}) {
    auto* button = new pos::appButton({.caption = caption,
                                       .onTap = std::move(onTap),
                                       .height = 40,
                                       .width = width.value_or(112)});
    button->setObjectName(objectName);
    return button;
}

// "بحث", "المزيد" (only while products are listed) and "انشاء".
QHBoxLayout* productsButtons(ProductsController& c, std::function<void()> onSearch,
                             std::optional<int> width) {
    auto* row = new QHBoxLayout;
    auto* search = productsButton(QStringLiteral("بحث"), std::move(onSearch),
                                  QStringLiteral("searchButton"), width);
    pos::disableWhile(search, c.isSearching);
    row->addWidget(search);
    auto* more = productsButton(
        QStringLiteral("المزيد"), [&c] { pos::launch(c.getMoreMeals(), "the next products"); },
        QStringLiteral("moreButton"), width);
    pos::follow(c.hasMeals, more, [more](bool shown) { more->setVisible(shown); });
    pos::disableWhile(more, c.isLoadingMore);
    row->addWidget(more);
    row->addWidget(productsButton(
        QStringLiteral("انشاء"), [&c] { openProductForm(c, std::nullopt, false); },
        QStringLiteral("createButton"), width));
    row->addStretch(1);
    return row;
}

} // namespace

ProductsView::ProductsView()
    : controller_(pos::Registry::find<ProductsController>())
    , column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("productsView"));
    pos::whiteBackground(this);
    column_->setContentsMargins(0, 0, 0, 0);
    narrow_ = new pos::NarrowFollower(this, [this](bool narrow) { arrange(narrow); });
    arrange(narrow_->isNarrow());
}

void ProductsView::arrange(bool narrow) {
    QWidget* fresh = nullptr;
    if (narrow) {
        auto* mobile = new ProductsMobileView(*controller_);
        table_ = mobile->table();
        fresh = mobile;
    } else {
        fresh = wideBody();
    }
    if (body_) {
        delete column_->replaceWidget(body_, fresh);
        body_->deleteLater();
    } else {
        column_->addWidget(fresh);
    }
    body_ = fresh;
}

QWidget* ProductsView::wideBody() {
    auto& c = *controller_;
    auto* screen = new QWidget;
    auto* outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new pos::CustomizedAppbar(true));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(12);
    outer->addLayout(body, 1);
    auto* title = new QLabel(c.isInventory ? QStringLiteral("مواد مخزن") : QStringLiteral("منتج"));
    title->setObjectName(QStringLiteral("productsTitle"));
    QFont font = title->font();
    font.setPixelSize(24);
    font.setBold(true);
    title->setFont(font);
    body->addWidget(title);
    auto* filters = new QWidget;
    auto* filterColumn = new QVBoxLayout(filters);
    filterColumn->setContentsMargins(0, 0, 0, 0);
    auto refill = [&c, filterColumn, filters] {
        // The pickers list what the controller loaded.
        while (QLayoutItem* item = filterColumn->takeAt(0)) {
            if (QWidget* line = item->widget())
                line->deleteLater();
            delete item;
        }
        addProductFilters(c, filterColumn, false);
        Q_UNUSED(filters);
    };
    pos::follow({&c.categories, &c.restaurants, &c.selectedRestaurant}, filters, refill);
    body->addWidget(filters);
    body->addLayout(productsButtons(
        c, [&c] { pos::launch(c.getMeals(), "loading the products"); }, std::nullopt));
    table_ = productsTable(c, false);
    body->addWidget(pos::whileLoading(c.isLoading, table_), 1);
    return screen;
}

ProductsMobileView::ProductsMobileView(ProductsController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    setObjectName(QStringLiteral("productsMobileView"));
    pos::whiteBackground(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* drawer = new DrawerWidget(this);
    column->addWidget(new pos::MobileAppBar([drawer] { drawer->openDrawer(); }));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    column->addLayout(body, 1);
    body->addLayout(productsButtons(
        controller_, [this] { openFilters(); }, 84));
    table_ = productsTable(controller_, true);
    body->addWidget(table_, 1);
}

void ProductsMobileView::openFilters() {
    auto* dialog = new QWidget;
    dialog->setObjectName(QStringLiteral("productFilters"));
    pos::whiteBackground(dialog);
    auto* column = new QVBoxLayout(dialog);
    addProductFilters(controller_, column, true);
    QPointer<ProductsController> controller(&controller_);
    column->addWidget(productsButton(
        QStringLiteral("بحث"),
        [controller, dialog] {
            if (controller)
                pos::launch(controller->getMeals(), "loading the products");
            pos::Overlay::closeContaining(dialog);
        },
        QStringLiteral("filtersSearch")));
    showDefaultAlert(dialog);
}
