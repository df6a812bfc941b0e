/*
 * Lays the categories screen out as a wrapping row of filters above a table fed straight from the
 * controller's model. Data runs in a loop: the filters write into the controller, the search
 * button launches its getData(), and a reset of the model rebuilds the parent choice from the rows
 * now held. Creating and editing both open a CreateCategory form whose callback launches getData()
 * again, so a stored change comes back through the same load.
 */
#include "app/modules/pos_categories/pos_categories_view.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/cell_delegate.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/list_screen.h"
#include "app/modules/pos_categories/pos_categories_controller.h"
#include "app/modules/pos_categories/widgets/create_category.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay_host.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

using ParentFilter = std::optional<CategoryModel>;

// A category's flag: a green ticked box when set, a red half-filled one when not.
class CategoryFlagDelegate : public pos::CellDelegate {
public:
    explicit CategoryFlagDelegate(QObject* parent)
        : CellDelegate(parent)
        , on_(pos::materialIcon(QStringLiteral("check_box"), pos::greenColor, 24))
        , off_(pos::materialIcon(QStringLiteral("indeterminate_check_box"), pos::redColor, 24)) {}

    // An index that has no flag data reads as false and gets the red icon.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        paintBackground(painter, option, index);
        // Stepping back half the icon's size centres it: a 100 by 40 cell at the origin has its
        // centre at (49, 19), so the icon starts at (37, 7).
        const QRect box(option.rect.center() - QPoint(12, 12), QSize(24, 24));
        (index.data(CategoryRows::flagRole).toBool() ? on_ : off_).paint(painter, box);
    }

private:
    QIcon on_;
    QIcon off_;
};

// The box comes back without a parent, so the caller has to put it in a layout. It is also the
// context of its own connection, which ends the callback together with the box.
QCheckBox* filterBox(const QString& caption, std::function<void(bool)> onChanged) {
    auto* box = new QCheckBox(caption);
    QObject::connect(box, &QCheckBox::toggled, box, std::move(onChanged));
    return box;
}

} // namespace

PosCategoriesView::PosCategoriesView()
    : controller_(pos::Registry::find<PosCategoriesController>()) {
    setObjectName(QStringLiteral("posCategoriesView"));
    auto& c = *controller_;
    auto* body = pos::screenBody(this);
    // Has to run before the connections below: it creates parentChoice_, and rebuildParentChoice()
    // can only replace a widget that already sits in a layout.
    body->addWidget(filters());
    using W = pos::ColumnWidth;
    pos::CellPart remove = pos::CellPart::iconButton(QStringLiteral("delete"), pos::redColor,
                                                     [&c](int row) { c.askToDelete(row); });
    // Whether a row's delete button can be pressed is read from the model under idleRole.
    remove.enabledRole = pos::HeldRows::idleRole;
    table_ = pos::listTable(
        &c.categories, {W::large, W::small, W::small, W::small, W::medium},
        {pos::CellPart::textButton(QStringLiteral("تعديل"), [this](int row) { openEdit(row); }),
         remove});
    table_->setObjectName(QStringLiteral("categoriesTable"));
    // One delegate serves both flag columns. A view does not take ownership of a column delegate,
    // so the table is made its parent to free it.
    auto* flags = new CategoryFlagDelegate(table_);
    table_->setItemDelegateForColumn(CategoryRows::isPos, flags);
    table_->setItemDelegateForColumn(CategoryRows::isInventory, flags);
    body->addWidget(pos::whileLoading(c.isLoading, table_), 1);

    // A choice of parents goes stale in three ways: a load resets the model, a deleted row may
    // have been a main category, and a new selection has to be shown by a widget that gets its
    // value only when it is built.
    connect(&c.categories, &QAbstractItemModel::modelReset, this,
            &PosCategoriesView::rebuildParentChoice);
    connect(&c.categories, &QAbstractItemModel::rowsRemoved, this,
            &PosCategoriesView::rebuildParentChoice);
    connect(&c.selectedParent, &pos::ObservableBase::changed, this,
            &PosCategoriesView::rebuildParentChoice);
}

// Returns the row without a parent; the body layout adopts it. The lambdas capture the controller
// object behind c, not the local reference, so they stay valid after this method returns for as
// long as the controller lives.
QWidget* PosCategoriesView::filters() {
    auto& c = *controller_;
    auto* row = new QWidget;
    // The filters wrap onto a second line in a narrow window.
    auto* layout = new pos::FlowLayout(row, 12);
    layout->setContentsMargins(0, 0, 0, 0);
    pos::FormTextFieldOptions search;
    search.label = QStringLiteral("بحث");
    search.required = false;
    search.width = 260;
    search.action = [&c](const QString& text) { c.setSearchKey(text); };
    auto* searchField = new pos::formTextField(search);
    searchField->setObjectName(QStringLiteral("searchField"));
    layout->addWidget(searchField);
    // A box of its own, so that the choice can be rebuilt in place.
    auto* parentBox = new QWidget;
    auto* parentLayout = new QHBoxLayout(parentBox);
    parentLayout->setContentsMargins(0, 0, 0, 0);
    // An empty placeholder, so that the first rebuildParentChoice() finds something to replace
    // just as later ones do.
    parentChoice_ = new QWidget;
    parentLayout->addWidget(parentChoice_);
    layout->addWidget(parentBox);
    rebuildParentChoice();
    auto* pointOfSale = filterBox(QStringLiteral("نقطة بيع"), [&c](bool on) { c.setIsPos(on); });
    pointOfSale->setObjectName(QStringLiteral("posFilter"));
    layout->addWidget(pointOfSale);
    auto* inventory = filterBox(QStringLiteral("مخازن"), [&c](bool on) { c.setIsInventory(on); });
    inventory->setObjectName(QStringLiteral("inventoryFilter"));
    layout->addWidget(inventory);
    auto* find = new pos::appButton({.caption = QStringLiteral("بحث"),
                                     .onTap = [&c] { pos::launch(c.getData(), "categories"); },
                                     .height = 44,
                                     .width = 130,
                                     .icon = QStringLiteral("search")});
    find->setObjectName(QStringLiteral("searchButton"));
    // Keeps a second press from launching another getData() while a search is under way.
    pos::disableWhile(find, c.isSearching);
    layout->addWidget(find);
    auto* create = new pos::appButton({.caption = QStringLiteral("انشاء"),
                                       .onTap = [this] { openCreate(); },
                                       .height = 44,
                                       .width = 130,
                                       .icon = QStringLiteral("add")});
    create->setObjectName(QStringLiteral("createButton"));
    layout->addWidget(create);
    return row;
}

// The parents offered are the main categories among the rows shown, so the choice follows
// every load.
void PosCategoriesView::rebuildParentChoice() {
    auto& c = *controller_;
    // The first entry carries an empty filter, so picking it clears the selected parent.
    std::vector<pos::DropDownItem<ParentFilter>> items{
        {ParentFilter{}, QStringLiteral("القسم الرئيسي")}};
    for (const CategoryModel& category : c.categories.rows()) {
        if (isMainCategory(category))
            items.push_back({category, category.name.value_or(QString())});
    }
    // The value is an optional around an optional. With no parent selected the outer one is empty,
    // which means nothing is chosen, rather than holding the empty filter of the first entry.
    auto* fresh = new pos::DropDownButtonWidget<ParentFilter>(
        {.value =
             c.selectedParent() ? std::optional<ParentFilter>(c.selectedParent()) : std::nullopt,
         .items = std::move(items),
         .onChanged = [&c](const ParentFilter& parent) { c.setSelectedParent(parent); },
         .caption = QStringLiteral("الفئة"),
         .width = 200});
    fresh->setObjectName(QStringLiteral("parentFilter"));
    // replaceWidget() hands back the layout item of the old widget, which the caller owns;
    // deleting it leaves the widget itself alive.
    delete parentChoice_->parentWidget()->layout()->replaceWidget(parentChoice_, fresh);
    // The old drop-down may be the one whose onChanged led here through selectedParent, so it must
    // not be destroyed until its own signal has returned.
    parentChoice_->deleteLater();
    parentChoice_ = fresh;
}

void PosCategoriesView::openCreate() {
    auto& c = *controller_;
    const QString code = c.getNextCode();
    // The form may outlive this screen. A guarded pointer lets a late save skip the reload once
    // the controller is gone.
    QPointer<PosCategoriesController> screen(controller_);
    showDefaultAlert(new CreateCategory(
        std::nullopt,
        [screen] {
            if (screen)
                pos::launch(screen->getData(), "categories");
        },
        {}, {}, code));
}

void PosCategoriesView::openEdit(int row) {
    auto& c = *controller_;
    // The row number comes from a button press, so it is checked against the rows held now before
    // at() is called.
    if (row < 0 || row >= c.categories.size())
        return;
    // Looked up before the form is made, so that without a host no parentless form is left behind.
    auto* host = pos::OverlayHost::instance();
    if (!host)
        return;
    QPointer<PosCategoriesController> screen(controller_);
    // The form takes the category by value: edits stay in the form's copy, and the table shows
    // them only after the reload.
    host->showBottomSheet(new CreateCategory(c.categories.at(row), [screen] {
        if (screen)
            pos::launch(screen->getData(), "categories");
    }));
}
