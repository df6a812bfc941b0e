/*
 * Edits one line before it goes into the cart: a value for each option group, add-ons with their
 * counts, notes and a quantity. The constructor resets the option values, builds the parts and
 * ends with refresh. From then on the controls write straight into line_, and those that bear on
 * the price call refresh, which puts the new total on the add button. The cart sees nothing until
 * addToCart hands line_ to the controller and closes the overlay. The flag narrow_ chooses between
 * two layouts, and MealDetailsMobile does no more than set it.
 */
#include "app/modules/new_order/widgets/meal_details.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/cart_totals.h"
#include "app/core/functions/number_input.h"
#include "app/core/widgets/aspect_grid.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/network_image.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/screen_layout.h"
#include "app/core/widgets/tight_text.h"
#include "app/modules/new_order/widgets/till_parts.h"
#include "platform/ui/overlay.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The add-on tiles share the add-ons' width three a row, each at most this wide.
constexpr int kDetailsTileMostWidth = 150;
constexpr int kDetailsTileGap = 6;

// Whether `copy` was made from the product's add-on `source`.
bool detailsSameAddOn(const AddOns& copy, const AddOns& source) {
    // Price and count are not compared, so a copy raised to 3 still belongs to its add-on. The
    // same id under another name counts as a different add-on.
    return copy.id == source.id && copy.name == source.name;
}

} // namespace

mealDetails::mealDetails(NewOrderController& controller, CartLine line, QWidget* parent)
    : mealDetails(controller, std::move(line), false, parent) {}

// The line must not be null, as its meal is read at once. Option values it already carries are
// dropped, while its quantity and add-ons are kept and shown.
mealDetails::mealDetails(NewOrderController& controller, CartLine line, bool narrow,
                         QWidget* parent)
    : QWidget(parent)
    , controller_(&controller)
    , line_(std::move(line))
    , narrow_(narrow) {
    setObjectName(narrow ? QStringLiteral("mealDetailsMobile") : QStringLiteral("mealDetails"));
    const MealModel& meal = line_->meal;
    // Each group starts on its first value.
    line_->values.clear();
    for (const Variations& group : meal.variations.value_or(std::vector<Variations>{})) {
        const auto& values = group.values;
        // A group without values gets nullopt instead of being skipped, so that place g in
        // line_->values stays group g of the meal. Groups [S, M], [] and [hot, cold] give [S,
        // none, hot]; the radio handlers write by that index.
        line_->values.push_back(values && !values->empty() ? std::optional(values->front())
                                                           : std::nullopt);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto* header = new QHBoxLayout;
    if (narrow_) {
        // A progress indicator while the picture loads; the dining icon when it cannot be had.
        auto* picture = new QStackedWidget;
        picture->setFixedSize(72, 72);
        picture->addWidget(new pos::ProgressIndicator);
        auto* image =
            new pos::NetworkImage(meal.image.value_or(QString()), QSize(72, 72),
                                  pos::materialIcon(QStringLiteral("local_dining"), Qt::gray, 48));
        image->setObjectName(QStringLiteral("mealImage"));
        picture->addWidget(image);
        connect(image, &pos::NetworkImage::settled, picture,
                [picture, image] { picture->setCurrentWidget(image); });
        // When the picture is already there, or there is no address to load it from, the image is
        // shown at once instead of waiting for settled behind the progress indicator.
        if (image->showsPicture() || meal.image.value_or(QString()).isEmpty())
            picture->setCurrentWidget(image);
        header->addWidget(picture);
    }
    auto* titles = new QVBoxLayout;
    auto* name = tillText(meal.name.value_or(QString()), true);
    name->setObjectName(QStringLiteral("mealName"));
    titles->addWidget(name);
    auto* description = tillText(meal.description.value_or(QString()));
    description->setWordWrap(true);
    titles->addWidget(description);
    header->addLayout(titles, 1);
    if (narrow_) {
        // Closes the sheet without a call to the controller, so the line is not added.
        auto* close = tillIconBox(QStringLiteral("close"), Qt::black,
                                  [this] { pos::Overlay::closeContaining(this); });
        close->setObjectName(QStringLiteral("closeSheet"));
        header->addWidget(close, 0, Qt::AlignTop);
    }
    column->addLayout(header);

    auto* middle = new QHBoxLayout;
    middle->addWidget(optionGroups(), 1);
    middle->addWidget(addOnsPart(), 2);
    column->addLayout(middle, 1);

    auto* notes = new QLineEdit;
    notes->setObjectName(QStringLiteral("lineNotes"));
    notes->setPlaceholderText(QStringLiteral("ملاحظات"));
    // Each edit by the user is stored at once. Notes have no part in the price, so refresh is not
    // called.
    connect(notes, &QLineEdit::textEdited, this,
            [this](const QString& text) { line_->notes = text; });
    add_ = new QPushButton;
    add_->setObjectName(QStringLiteral("addLine"));
    add_->setCursor(Qt::PointingHandCursor);
    add_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                       " border-radius: 6px; padding: 6px; font-weight: bold; }"
                                       "QPushButton:disabled { background: #A5D6A7; }")
                            .arg(pos::mainColor.name()));
    if (pos::isMobile())
        add_->setFixedHeight(34);
    connect(add_, &QPushButton::clicked, this, [this] { addToCart(); });

    auto* bottom = new QHBoxLayout;
    if (narrow_) {
        bottom->addWidget(notes, 1);
        bottom->addWidget(quantityBoxes());
        bottom->addWidget(add_, 1);
        column->addLayout(bottom);
    } else {
        bottom->addWidget(notes, 1, Qt::AlignBottom);
        auto* quantity = new QVBoxLayout;
        // The product's own price, 0 when unset. It is written once and does not move with
        // options, add-ons or quantity, unlike the total on the add button.
        quantity->addWidget(tillText(QStringLiteral("بداية من: ") +
                                     tillWithSuffix(tillMoney(meal.price.value_or(0)))));
        quantity->addWidget(quantityBoxes());
        bottom->addLayout(quantity, 1);
        column->addLayout(bottom);
        column->addWidget(add_);
    }
    // No line goes into a cart that is being sent.
    pos::follow(controller.isLoading, add_, [this](bool sending) { add_->setEnabled(!sending); });
    // Comes last because it writes to the widgets made above; it puts the first total on the add
    // button.
    refresh();
}

QWidget* mealDetails::optionGroups() {
    auto* part = new QWidget;
    part->setObjectName(QStringLiteral("optionGroups"));
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tillText(QStringLiteral("اختيارات"), true));
    const auto groups = line_->meal.variations.value_or(std::vector<Variations>{});
    for (size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            auto* rule = new QFrame;
            rule->setFrameShape(QFrame::HLine);
            rule->setStyleSheet(QStringLiteral("color: #BDBDBD;"));
            column->addWidget(rule);
        }
        column->addWidget(tillText(groups[g].name.value_or(QString()), true));
        // The radios of the different option groups share one parent, and Qt lets only one
        // auto-exclusive radio be on among siblings. A button group for each option group keeps
        // them apart; otherwise a choice in the second would turn off the one in the first.
        auto* radios = new QButtonGroup(part);
        const auto values = groups[g].values.value_or(std::vector<Values>{});
        for (size_t v = 0; v < values.size(); ++v) {
            auto* radio = new QRadioButton(values[v].label.value_or(QString()));
            radio->setObjectName(QStringLiteral("optionValue"));
            // Agrees with the first value that the constructor put into line_->values. It is set
            // before the connect, so building the part does not run the handler.
            radio->setChecked(v == 0);
            radios->addButton(radio);
            // A new choice sends toggled twice, off for the old radio and on for the new one, and
            // only the second is stored. The value is captured as a copy, because the local list
            // is gone by the time of the tap.
            connect(radio, &QRadioButton::toggled, this, [this, g, value = values[v]](bool on) {
                if (!on || g >= line_->values.size())
                    return;
                line_->values[g] = value;
                refresh();
            });
            column->addWidget(radio);
        }
    }
    column->addStretch(1);
    return part;
}

QWidget* mealDetails::addOnsPart() {
    auto* part = new QWidget;
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tillText(QStringLiteral("اضافات"), true));
    auto* grid = new QWidget;
    grid->setObjectName(QStringLiteral("addOnTiles"));
    // 1.3 times as wide as high, 1.5 on a narrow window.
    addOnsGrid_ = new pos::AspectGrid(3, narrow_ ? 1.5 : 1.3, kDetailsTileGap, grid);
    // Three tiles of 150 and two gaps of 6 make 462; on a wider window the tiles stop growing
    // there.
    grid->setMaximumWidth(3 * kDetailsTileMostWidth + 2 * kDetailsTileGap);
    column->addWidget(grid);
    column->addStretch(1);
    rebuildAddOns();
    return part;
}

// Drops the tiles and builds them again from the meal's add-ons. The add, plus and minus handlers
// call it after changing line_->addOns, since a tile's form and count are settled when it is
// built.
void mealDetails::rebuildAddOns() {
    while (QLayoutItem* item = addOnsGrid_->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            // The tile may hold the button whose tap got here.
            old->hide();
            // The deletion waits for the event loop. A plain delete would destroy the button while
            // its clicked signal is still being handled; until then the tile is merely hidden.
            old->deleteLater();
        }
        // takeAt hands the layout item to the caller, and deleting the item does not delete the
        // widget in it.
        delete item;
    }
    for (const AddOns& addOn : line_->meal.addOns.value_or(std::vector<AddOns>{}))
        addOnsGrid_->addWidget(addOnTile(addOn));
}

// Builds one tile: an add button when the line holds no copy of the add-on, otherwise minus, count
// and plus. The argument refers to a temporary list in rebuildAddOns that ends with the loop
// there, so the handlers capture a copy of it.
QWidget* mealDetails::addOnTile(const AddOns& addOn) {
    auto* tile = new QFrame;
    tile->setObjectName(QStringLiteral("addOnTile"));
    tile->setStyleSheet(QStringLiteral("#addOnTile { border: 1px solid #9E9E9E;"
                                       " border-radius: 6px; }"));
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    // The name takes what the price and the button leave it, on two lines at most; its lines and
    // the price's stack by their glyphs, so that both fit over the button in the tile's height.
    auto* name =
        new pos::TightText(addOn.name.value_or(QString()), pos::styles().normalBold.font(), 2);
    name->setObjectName(QStringLiteral("addOnName"));
    column->addWidget(name, 1);
    // The price of a single add-on; it does not grow with the count under it.
    auto* price = new pos::TightText(tillWithSuffix(tillMoney(addOn.price.value_or(0))),
                                     pos::styles().normal.font());
    price->setObjectName(QStringLiteral("addOnPrice"));
    price->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(price);
    auto& copies = line_->addOns;
    const auto copy = std::find_if(copies.begin(), copies.end(), [&addOn](const AddOns& held) {
        return detailsSameAddOn(held, addOn);
    });
    if (copy == copies.end()) {
        auto* add = new QPushButton(QStringLiteral("اضافة"));
        add->setObjectName(QStringLiteral("addOnAdd"));
        add->setFixedHeight(29);
        connect(add, &QPushButton::clicked, this, [this, addOn] {
            // The product's entry goes in as it is. An unset qty is read as 1 in the count and in
            // both handlers, so the first tap shows 1 and a plus then makes it 2.
            line_->addOns.push_back(addOn);
            rebuildAddOns();
            refresh();
        });
        column->addWidget(add);
        return tile;
    }
    auto* row = new QHBoxLayout;
    auto* minus = tillIconBox(QStringLiteral("remove"), pos::mainColor, [this, addOn] {
        auto& held = line_->addOns;
        // Searched again on the tap, since an iterator kept from building the tile would be
        // invalid once the list has grown or shrunk.
        const auto it = std::find_if(held.begin(), held.end(), [&addOn](const AddOns& entry) {
            return detailsSameAddOn(entry, addOn);
        });
        if (it == held.end())
            return;
        // The last one is removed instead of being counted down to 0: 3 becomes 2, 2 becomes 1,
        // and from 1 the entry leaves the list and the rebuilt tile has its add button again.
        if (it->qty.value_or(1) < 2)
            held.erase(it);
        else
            it->qty = it->qty.value_or(1) - 1;
        rebuildAddOns();
        refresh();
    });
    minus->setObjectName(QStringLiteral("addOnMinus"));
    auto* count =
        new pos::TightText(QString::number(copy->qty.value_or(1)), pos::styles().normalBold.font());
    count->setObjectName(QStringLiteral("addOnCount"));
    auto* plus = tillIconBox(QStringLiteral("add"), pos::mainColor, [this, addOn] {
        auto& held = line_->addOns;
        const auto it = std::find_if(held.begin(), held.end(), [&addOn](const AddOns& entry) {
            return detailsSameAddOn(entry, addOn);
        });
        if (it == held.end())
            return;
        it->qty = it->qty.value_or(1) + 1;
        rebuildAddOns();
        refresh();
    });
    plus->setObjectName(QStringLiteral("addOnPlus"));
    row->addWidget(minus);
    row->addWidget(count, 1);
    row->addWidget(plus);
    column->addLayout(row);
    return tile;
}

// Makes a plain label on a narrow window and an editable field otherwise, so only one of the two
// pointers is set here. stepQuantity and refresh test the pointer before they use it.
QWidget* mealDetails::quantityBoxes() {
    auto* boxes = new QWidget;
    auto* row = new QHBoxLayout(boxes);
    row->setContentsMargins(0, 0, 0, 0);
    auto* minus =
        tillIconBox(QStringLiteral("remove"), pos::mainColor, [this] { stepQuantity(-1); });
    minus->setObjectName(QStringLiteral("quantityMinus"));
    auto* plus = tillIconBox(QStringLiteral("add"), pos::mainColor, [this] { stepQuantity(1); });
    plus->setObjectName(QStringLiteral("quantityPlus"));
    row->addWidget(minus);
    if (narrow_) {
        quantityText_ = tillText(line_->quantity.text(), true);
        quantityText_->setObjectName(QStringLiteral("quantityText"));
        row->addWidget(quantityText_, 1, Qt::AlignCenter);
    } else {
        quantityField_ = new QLineEdit(line_->quantity.text());
        quantityField_->setObjectName(QStringLiteral("quantityField"));
        quantityField_->setAlignment(Qt::AlignCenter);
        quantityField_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        connect(quantityField_, &QLineEdit::textEdited, this, [this](const QString& text) {
            // Only a count above nothing makes a line: 0, negatives and what is not a finite
            // number leave the line at 1, while the field keeps what was typed.
            const std::optional<Number> typed = pos::readNumberInput(text);
            const bool counts = typed && std::isfinite(typed->toDouble()) && typed->toDouble() > 0;
            // Typing 2.5 stores 2.5; typing 0 or -3 stores 1, and the add button then shows the
            // total for one.
            line_->quantity = counts ? *typed : Number(1);
            refresh();
        });
        row->addWidget(quantityField_, 1);
    }
    row->addWidget(plus);
    return boxes;
}

// The minus stops at one: at 1 or below it returns with nothing changed. A step starts from
// line_->quantity and not from the field's text, so after a typed 0, which stored 1, the plus
// counts on from 1.
void mealDetails::stepQuantity(int by) {
    if (by < 0 && line_->quantity.toDouble() <= 1)
        return;
    line_->quantity = tillStep(line_->quantity, by);
    // setText does not send textEdited, so the handler in quantityBoxes does not run and the
    // number is not read back from its text.
    if (quantityField_)
        quantityField_->setText(line_->quantity.text());
    refresh();
}

// Brings the quantity label and the add button in line with line_. The total is calculated from
// the whole line on each call instead of adding up differences, so the order of the edits does not
// matter.
void mealDetails::refresh() {
    if (quantityText_)
        quantityText_->setText(line_->quantity.text());
    if (add_)
        add_->setText(QStringLiteral("اضافة: ") +
                      tillWithSuffix(tillMoney(calculateTotal(*line_))));
}

// Without a controller, or while an order is being sent, it returns and the details stay open with
// the line as it is. The loading test stands here as well as on the button, which is disabled
// meanwhile.
void mealDetails::addToCart() {
    if (!controller_ || controller_->isLoading())
        return;
    controller_->addMealToCart(line_);
    // Stays the last step: closing the overlay may take this widget with it, so no member should
    // be used after it.
    pos::Overlay::closeContaining(this);
}

// The same editor with narrow set to true: a picture and a close button in the header, a label in
// place of the quantity field, and notes, quantity and add button in one row.
MealDetailsMobile::MealDetailsMobile(NewOrderController& controller, CartLine line, QWidget* parent)
    : mealDetails(controller, std::move(line), true, parent) {}
