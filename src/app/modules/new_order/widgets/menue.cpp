/*
 * Builds the till's menu: a column of categories beside a search and branch bar, a strip of
 * sub-categories and the list of products. The controller holds the state. The widgets follow its
 * observables and rebuild the column or the strip, or swap the waiting page for the products, when
 * those change. Taps on categories and sub-categories arrive in eventFilter(), which starts the
 * loads and sets the selection, and that in turn brings the rebuild. Products go from the
 * controller's list through MealsListModel to MealCardDelegate, whose card size fitCards() derives
 * from the width of the view. A tapped product becomes a new line in an options sheet.
 */
#include "app/modules/new_order/widgets/menue.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/permission_keys.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/drop_down_box.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/logo.h"
#include "app/core/widgets/network_image.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/switch_button.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/meal_details.h"
#include "app/modules/new_order/widgets/till_parts.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/painted_texts.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One size ties the parts together: it is the side of a category tile, the width of their column,
// the height of the sub-category strip and the least height of the top bar.
constexpr int kMenueTile = 48;
// The least size a product card's name shrinks to.
constexpr qreal kSmallestMealPoint = 10;
// A category tile's border and the margin inside it, on each side.
constexpr int kMenueTileBorder = 1;
constexpr int kMenueTileMargin = 2;
// Counts twice in the products' layout: as the space between cards and as the amount fitCards()
// takes off the width, so a change here resizes the cards as well.
constexpr int kMenueGap = 6;
// The search box keeps room for a few words; below that the bar goes on a second line.
constexpr int kMenueSearchLeast = 120;
constexpr int kMenueNarrowCard = 56;
// Names of the dynamic properties that carry a tile's or chip's row. They are written when the
// widget is built and read back in eventFilter(), which tells the two kinds apart by which
// property is present, so the names must differ.
const char* const kMenueCategoryRow = "categoryRow";
const char* const kMenueSubCategoryRow = "subCategoryRow";

// The scroll area takes ownership of the content and is itself returned without a parent, for the
// caller to put in a layout. The vertical form hides both bars and still scrolls by wheel; the
// horizontal form hides just the vertical bar, so a strip that is too long shows a bar along it.
QScrollArea* menueScroller(QWidget* content, Qt::Orientation orientation) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    if (orientation == Qt::Vertical) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    area->setWidget(content);
    return area;
}

} // namespace

MealsListModel::MealsListModel(NewOrderController& controller, QObject* parent)
    : QAbstractListModel(parent)
    , controller_(controller) {
    // A change of the list resets the whole model instead of reporting single rows, because the
    // signal does not tell which rows differ. The view then drops its old indexes and asks for the
    // rows again.
    connect(&controller_.meals, &pos::ObservableBase::changed, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int MealsListModel::rowCount(const QModelIndex& parent) const {
    // A flat list has rows under the invalid root index alone; a valid parent is a product, which
    // has no children.
    return parent.isValid() ? 0 : int(controller_.meals().size());
}

QVariant MealsListModel::data(const QModelIndex& index, int role) const {
    // A row outside the list gives a null product and so an empty value, the same answer as for a
    // role other than the display one.
    const MealModel* meal = mealAt(index.row());
    if (!meal || role != Qt::DisplayRole)
        return {};
    return meal->name.value_or(QString());
}

// The pointer points into the controller's own list, so use it at once and don't keep it past a
// change of that list. The sign is tested before the cast to size_t, which would turn -1 into a
// huge number.
const MealModel* MealsListModel::mealAt(int row) const {
    const auto& list = controller_.meals();
    if (row < 0 || size_t(row) >= list.size())
        return nullptr;
    return &list[size_t(row)];
}

// The painter is shared with the view's other items, so the pen, brush, font and render hint set
// here are undone by the closing restore().
void MealCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts the one-pixel pen on pixel centres; on whole coordinates
    // the antialiased line would smear over two pixels and be cut at the edge of the item.
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(QColor(0x9E, 0x9E, 0x9E), 1));
    painter->setBrush((option.state & QStyle::State_MouseOver) ? QColor(0xF5, 0xF5, 0xF5)
                                                               : QColor(Qt::white));
    painter->drawRoundedRect(card, 8, 8);
    // The enabled state comes from the view, which is disabled while an order is sent, so the
    // names turn grey for that time.
    painter->setPen((option.state & QStyle::State_Enabled) ? Qt::black : Qt::gray);
    const QString name = index.data(Qt::DisplayRole).toString();
    const QRectF room = option.rect.adjusted(6, 4, -6, -4);
    constexpr int flags = int(Qt::AlignCenter) | int(Qt::TextWordWrap);
    // A name too long for a small card (a window between the narrow and the wide) takes a
    // smaller face rather than run out of it.
    QFont font = pos::styles().normalBold.font();
    // Wrapped text can fail either way: too many lines exceed the height, and a single long word
    // exceeds the width. From 14 points the sizes 14, 13, 12 and 11 are measured in turn; if 11
    // fails too, 10 is set and the loop ends without measuring it, so a very long name may still
    // not fit.
    for (qreal size = font.pointSizeF(); size > kSmallestMealPoint; size -= 1) {
        const QRectF needed = QFontMetricsF(font).boundingRect(room, flags, name);
        if (needed.height() <= room.height() && needed.width() <= room.width())
            break;
        font.setPointSizeF(size - 1);
    }
    painter->setFont(font);
    pos::painted_texts::drawText(*painter, room, flags, name);
    painter->restore();
}

// The same size for every index, which is what lets the view be told that its items are uniform.
QSize MealCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return size_;
}

menue::menue(NewOrderController& controller, QWidget* parent)
    : menue(controller, false, parent) {}

// The narrow flag comes in as a parameter because the top bar, the waiting page and the view's
// mode are chosen while this constructor runs, when a virtual call would not yet reach a derived
// class. The controller is kept by reference here and in the model, so it has to outlive the menu.
menue::menue(NewOrderController& controller, bool narrow, QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
    , narrow_(narrow)
    , productsStack_(new QStackedWidget)
    , products_(new QListView)
    , model_(new MealsListModel(controller, this))
    , delegate_(new MealCardDelegate(this)) {
    setObjectName(narrow ? QStringLiteral("menueMobile") : QStringLiteral("menue"));
    auto& c = controller_;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kMenueGap);
    auto* categoryColumn = new QWidget;
    // This layout stays for the life of the menu while the column inside it is replaced, so a
    // rebuild keeps its place in the window.
    categoryHost_ = new QVBoxLayout(categoryColumn);
    categoryHost_->setContentsMargins(0, 0, 0, 0);
    categoryColumn->setFixedWidth(kMenueTile);
    row->addWidget(categoryColumn);

    auto* main = new QVBoxLayout;
    main->setSpacing(kMenueGap);
    main->addWidget(topBar());
    auto* strip = new QWidget;
    // A fixed height keeps the products from moving when the chips give way to the text for an
    // empty list.
    strip->setFixedHeight(kMenueTile);
    subCategoryHost_ = new QHBoxLayout(strip);
    subCategoryHost_->setContentsMargins(0, 0, 0, 0);
    main->addWidget(strip);

    QWidget* waiting = nullptr;
    if (narrow_) {
        auto* centre = new QWidget;
        auto* layout = new QVBoxLayout(centre);
        layout->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
        waiting = centre;
    } else {
        auto* logo = new QLabel;
        logo->setAlignment(Qt::AlignCenter);
        logo->setPixmap(pos::logoPixmap(120));
        waiting = logo;
    }
    waiting->setObjectName(QStringLiteral("mealsLoading"));
    // The order of the pages matters: this one gets index 0 and the products index 1, and the
    // loading state picks between them by number.
    productsStack_->addWidget(waiting);
    products_->setObjectName(QStringLiteral("meals"));
    products_->setModel(model_);
    products_->setItemDelegate(delegate_);
    products_->setUniformItemSizes(true);
    products_->setSelectionMode(QAbstractItemView::NoSelection);
    products_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    products_->setFrameShape(QFrame::NoFrame);
    products_->setMouseTracking(true);
    products_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    products_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (narrow_) {
        products_->setViewMode(QListView::ListMode);
        // The spacing is padded around an item, so 3 pixels on the left and 3 on the right make up
        // the 6 that fitCards() leaves free beside a narrow card.
        products_->setSpacing(kMenueGap / 2);
    } else {
        products_->setViewMode(QListView::IconMode);
        products_->setFlow(QListView::LeftToRight);
        products_->setWrapping(true);
        products_->setMovement(QListView::Static);
        products_->setResizeMode(QListView::Adjust);
    }
    // The filter on the viewport reports its resizes, from which the card size is computed; the
    // viewport's width, unlike the view's, leaves out a visible scroll bar.
    products_->viewport()->installEventFilter(this);
    connect(products_, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (const MealModel* meal = model_->mealAt(index.row()))
            openMeal(*meal);
    });
    productsStack_->addWidget(products_);
    main->addWidget(productsStack_, 1);
    row->addLayout(main, 1);

    // The selection is followed as well as the list because the chosen look is fixed while a tile
    // is built; a new choice needs new tiles.
    pos::follow({&c.categories, &c.selectedCategoryId}, this, [this] {
        // The old column may be the one whose tile is still handling the tap that led here, so its
        // deletion waits for the event loop; deleting it at once could destroy the tile in the
        // middle of its own event. Until then it is hidden, since a hidden widget takes no room in
        // the layout beside its successor. On the first run there is nothing to remove.
        if (categories_) {
            categories_->hide();
            categories_->deleteLater();
        }
        categories_ = categories();
        categoryHost_->addWidget(categories_);
    });
    pos::follow({&c.subCategories, &c.selectedSubCategoryId}, this, [this] {
        if (subCategories_) {
            subCategories_->hide();
            subCategories_->deleteLater();
        }
        subCategories_ = subCategories();
        subCategoryHost_->addWidget(subCategories_);
    });
    pos::follow(c.isMealsLoading, this,
                [this](bool loading) { productsStack_->setCurrentIndex(loading ? 0 : 1); });
    // No line changes while the order is being sent.
    pos::follow(c.isLoading, this, [this](bool sending) { products_->setEnabled(!sending); });
    // Gives the cards a size from the present width; later changes of width come through
    // eventFilter().
    fitCards();
}

QWidget* menue::topBar() {
    auto& c = controller_;
    auto* bar = new QWidget;
    bar->setMinimumHeight(kMenueTile);
    // Side by side while they fit, as high as a category tile; the scheduled switch goes under
    // the search and the branch in a narrow menu.
    auto* row = new pos::FlowLayout(bar, kMenueGap);
    row->setLinesFilled(true);
    auto* search = new QLineEdit;
    search->setObjectName(QStringLiteral("mealSearch"));
    search->setMinimumWidth(kMenueSearchLeast);
    search->setPlaceholderText(QStringLiteral("بحث"));
    // A load per keystroke: the controller shows only the newest one's reply.
    connect(search, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The key is stored before the load starts, because the call itself is not given the text.
        controller_.searchKey = text;
        pos::launch(controller_.getCategoryFood(0, pos::LoadCause::typing),
                    "the products searched");
    });
    row->addWidget(search);

    auto* branch = new pos::DropDownBox;
    branch->setObjectName(QStringLiteral("branch"));
    // Checked once, when the bar is built. Without the permission the box still shows the branch
    // but can't be changed.
    branch->setEnabled(checkPermission({permission::callcenter}));
    pos::follow({&c.restaurants, &c.selectedRestaurant}, branch, [this, branch] {
        // Clearing and refilling would send out index changes as if a branch had been picked; they
        // are silenced until the refill ends.
        const QSignalBlocker quiet(branch);
        branch->clear();
        int shown = -1;
        const auto& chosen = controller_.selectedRestaurant();
        for (const RestaurantModel& entry : controller_.restaurants()) {
            // The count before the entry is added is the index it is about to get. With the chosen
            // id 7 and the entries 3, 7, 7 the result is 1: the first match wins. With no match it
            // stays -1 and the box shows no selection.
            if (chosen && chosen->id == entry.id && shown < 0)
                shown = branch->count();
            branch->addItem(entry.name.value_or(QString()));
        }
        branch->setCurrentIndex(shown);
    });
    // The signal comes from a user's choice and not from setting the index in code, so the refill
    // above can't start a load.
    connect(branch, &QComboBox::activated, this, [this](int index) {
        const auto& list = controller_.restaurants();
        if (index < 0 || size_t(index) >= list.size())
            return;
        // Set before the load is launched, so that getData() finds the new branch in the
        // controller.
        controller_.selectedRestaurant.set(list[size_t(index)]);
        // The narrow menu loads for the new branch only with the next tap or search.
        if (!narrow_)
            pos::launch(controller_.getData(), "the catalogue of the branch");
    });
    row->addWidget(branch);
    const int lineHeight = std::max(search->sizeHint().height(), branch->sizeHint().height());
    const int margin = std::max(0, (kMenueTile - lineHeight) / 2);
    // Centres a single line in the height of a tile: with a search of 30 and a branch box of 32
    // pixels, the margin is (48 - 32) / 2 = 8 above and below. Controls higher than 48 get no
    // margin rather than a negative one.
    row->setContentsMargins(0, margin, 0, margin);
    if (narrow_)
        return bar;

    auto* scheduled = new QWidget;
    auto* scheduledRow = new QHBoxLayout(scheduled);
    scheduledRow->setContentsMargins(0, 0, 0, 0);
    // The switch writes the controller's value and also follows it, so a change made elsewhere
    // shows here too.
    auto* toggle = new pos::SwitchButton({.value = c.isScheduled(), .onChanged = [this](bool on) {
                                              controller_.isScheduled.set(on);
                                          }});
    toggle->setObjectName(QStringLiteral("isScheduled"));
    pos::follow(c.isScheduled, toggle, [toggle](bool on) { toggle->setValue(on); });
    scheduledRow->addWidget(toggle);
    scheduledRow->addWidget(tillText(QStringLiteral("الطلب مجدول")));
    scheduledRow->addStretch(1);
    row->addWidget(scheduled);
    return bar;
}

// Returns a new widget without a parent at each call; the caller has to place or delete it.
QWidget* menue::categories() {
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const auto& chosen = controller_.selectedCategoryId();
    int row = 0;
    for (const CategoryModel& category : controller_.categories()) {
        // Both ids must be present. Comparing the optionals directly would mark a category without
        // an id as chosen while nothing is selected.
        const bool isChosen = category.id && chosen && *category.id == *chosen;
        auto* tile = new QFrame;
        tile->setObjectName(QStringLiteral("categoryTile"));
        tile->setProperty("chosen", isChosen);
        // The row of the tile at the time of building, by which eventFilter() finds the category
        // again.
        tile->setProperty(kMenueCategoryRow, row++);
        tile->setFixedSize(kMenueTile, kMenueTile);
        tile->setCursor(Qt::PointingHandCursor);
        // The selector names the tile itself, so the border does not pass on to the image and the
        // label inside it.
        tile->setStyleSheet(QStringLiteral("#categoryTile { border: %1px solid %2;"
                                           " border-radius: 6px; background: white; }")
                                .arg(kMenueTileBorder)
                                .arg(isChosen ? pos::mainColor.name() : QStringLiteral("#9E9E9E")));
        auto* inside = new QVBoxLayout(tile);
        inside->setContentsMargins(kMenueTileMargin, kMenueTileMargin, kMenueTileMargin,
                                   kMenueTileMargin);
        inside->setSpacing(0);
        auto* image =
            new pos::NetworkImage(category.image.value_or(QString()), QSize(28, 28),
                                  pos::materialIcon(QStringLiteral("local_dining"), Qt::gray, 28));
        // Image and name let the mouse through to the tile, because the filter and the row
        // property sit on the tile and not on them.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(image, 0, Qt::AlignHCenter);
        auto* name = new QLabel;
        name->setObjectName(QStringLiteral("categoryName"));
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font = pos::styles().normal.font();
        font.setPixelSize(10);
        name->setFont(font);
        const QString text = category.name.value_or(QString());
        // Cut to the room inside the border and the margin, not to the whole tile; the ellipsis
        // joined to a cut Arabic letter draws wider than the cut measured it, so it is cut again
        // until what is drawn fits.
        constexpr qreal room = kMenueTile - 2 * (kMenueTileBorder + kMenueTileMargin);
        const QFontMetricsF metrics(font);
        QString shown = metrics.elidedText(text, Qt::ElideRight, room);
        // The room is 48 - 2 * (1 + 2) = 42 pixels. If the text cut to 42 draws 44 wide, the full
        // name is cut anew to 41, then 40 and so on, until the drawn width is at most 42. The
        // lower bound ends the loop even when nothing fits.
        for (qreal cut = room - 1; cut > 0 && metrics.horizontalAdvance(shown) > room; --cut)
            shown = metrics.elidedText(text, Qt::ElideRight, cut);
        name->setText(shown);
        name->setToolTip(text);
        name->setStyleSheet(QStringLiteral("color: %1;")
                                .arg(isChosen ? pos::mainColor.name() : QStringLiteral("black")));
        name->setAlignment(Qt::AlignCenter);
        inside->addWidget(name);
        tile->installEventFilter(this);
        column->addWidget(tile);
    }
    column->addStretch(1);
    return menueScroller(list, Qt::Vertical);
}

// The result is either a plain text label or a scroller of chips, so callers should rely on no
// more than a QWidget. As with categories(), it comes without a parent.
QWidget* menue::subCategories() {
    const auto& list = controller_.subCategories();
    if (list.empty()) {
        auto* none = tillText(QStringLiteral("لا يوجد فئات فرعية"));
        none->setObjectName(QStringLiteral("noSubCategories"));
        none->setAlignment(Qt::AlignCenter);
        return none;
    }
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const auto& chosen = controller_.selectedSubCategoryId();
    int at = 0;
    for (const CategoryModel& category : list) {
        const bool isChosen = category.id && chosen && *category.id == *chosen;
        auto* chip = new QLabel(category.name.value_or(QString()));
        chip->setObjectName(QStringLiteral("subCategoryChip"));
        chip->setProperty("chosen", isChosen);
        chip->setProperty(kMenueSubCategoryRow, at++);
        chip->setCursor(Qt::PointingHandCursor);
        // The chosen chip differs in weight as well as in colour, so its width changes with the
        // selection; the rebuild lays the strip out again.
        chip->setFont((isChosen ? pos::styles().normalBold : pos::styles().normal).font());
        chip->setStyleSheet(QStringLiteral("#subCategoryChip { border: 1px solid %1;"
                                           " border-radius: 6px; padding: 4px 10px; color: %2; }")
                                .arg(isChosen ? pos::mainColor.name() : QStringLiteral("#9E9E9E"),
                                     isChosen ? pos::mainColor.name() : QStringLiteral("black")));
        chip->installEventFilter(this);
        row->addWidget(chip);
    }
    row->addStretch(1);
    return menueScroller(strip, Qt::Horizontal);
}

// Serves three kinds of watched widgets: the products' viewport, the category tiles and the
// sub-category chips. A handled tap returns true and goes no further; the rest passes to the base
// class.
bool menue::eventFilter(QObject* watched, QEvent* event) {
    if (watched == products_->viewport() && event->type() == QEvent::Resize) {
        fitCards();
        // False lets the viewport's resize go on to the view, which needs it for its own scrolling
        // and layout.
        return false;
    }
    // The event's type is tested first, as the cast is valid for mouse events alone.
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    auto& c = controller_;
    const QVariant categoryRow = watched->property(kMenueCategoryRow);
    if (categoryRow.isValid()) {
        const int row = categoryRow.toInt();
        // The row dates from when the tile was built and the list may have become shorter since,
        // so it is checked again; a stale tap is swallowed.
        if (row < 0 || size_t(row) >= c.categories().size())
            return true;
        // The id is copied because a reference into the list would not survive the list being
        // replaced by what follows. A category without an id loads with 1, while the selection is
        // set to the empty id, so categories() then marks no tile.
        const OptInt id = c.categories()[size_t(row)].id;
        // Cleared before the loads start, so that they don't find the words of an earlier search
        // in the controller.
        c.searchKey.reset();
        pos::launch(c.getSubCategories(id.value_or(1)), "the sub-categories");
        pos::launch(c.getCategoryFood(id.value_or(1)), "the products");
        c.selectedCategoryId.set(id);
        return true;
    }
    const QVariant subRow = watched->property(kMenueSubCategoryRow);
    if (subRow.isValid()) {
        const int row = subRow.toInt();
        if (row < 0 || size_t(row) >= c.subCategories().size())
            return true;
        // Unlike with a category, the fallback is applied before the selection is set, so a
        // sub-category without an id selects 1 as well as loading it.
        const qint64 id = c.subCategories()[size_t(row)].id.value_or(1);
        c.searchKey.reset();
        pos::launch(c.getCategoryFood(id), "the products");
        c.selectedSubCategoryId.set(id);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs at the end of construction and at each resize of the viewport.
void menue::fitCards() {
    const int width = products_->viewport()->width();
    if (narrow_) {
        // A viewport 300 wide gives a card of 294 by 56; the lower bound of 40 keeps the width
        // positive before the view has a real size.
        delegate_->setCardSize(QSize(qMax(40, width - kMenueGap), kMenueNarrowCard));
    } else {
        // Three cards a row, each twice as wide as it is high.
        const int cell = qMax(30, width / 3);
        // A viewport 600 wide gives cells of 200, cards of 194 by 97 and a grid of 200 by 103. The
        // division rounds down, so three cells are not wider than the viewport unless the minimum
        // of 30 applies; at that minimum the card is still 24 by 12.
        const int card = cell - kMenueGap;
        delegate_->setCardSize(QSize(card, card / 2));
        products_->setGridSize(QSize(cell, card / 2 + kMenueGap));
    }
    // The delegate just stores its new size and signals nothing, so the view has to be told to lay
    // out its items again.
    products_->doItemsLayout();
}

// Opens nothing while an order is being sent, even if a tap gets past the disabled view, nor when
// there is no overlay host to show the sheet. The new line starts with a quantity of 1, no add-ons
// and the product's price, or 0 if it has none.
void menue::openMeal(const MealModel& meal) {
    if (controller_.isLoading())
        return;
    auto* host = pos::OverlayHost::instance();
    if (!host)
        return;
    // The line lives in the sheet until its add button hands it to the cart.
    auto line = std::make_shared<SelectedMealModel>(
        meal, Number(1), meal.price.value_or(0), std::nullopt, std::vector<AddOns>{},
        std::vector<std::optional<Values>>{}, std::nullopt);
    // The line is moved into the sheet, so the menu keeps no hold on it after this.
    if (narrow_)
        host->showBottomSheet(new MealDetailsMobile(controller_, std::move(line)));
    else
        host->showBottomSheet(new mealDetails(controller_, std::move(line)));
}

// Adds nothing but the flag; the differences of the narrow menu are the branches on narrow_ in the
// base class.
MenueMobile::MenueMobile(NewOrderController& controller, QWidget* parent)
    : menue(controller, true, parent) {}
