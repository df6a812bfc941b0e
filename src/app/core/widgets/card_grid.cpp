/*
 * Shows records as cards in a scrolling grid. CardGrid::setCards() hands the widgets to a
 * CardGridLayout, whose arrange() serves both heightForWidth(), which only measures, and
 * setGeometry(), which also moves the cards. Either way it first derives the column width and
 * tells the InfoCards whether to be compact, so a card may regroup its parts in place() before its
 * height is read. The layout owns its items but not the widgets in them, which are children of the
 * scrolled body.
 */
#include "app/core/widgets/card_grid.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/switch_button.h"
#include "platform/ui/wrapped_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace pos {
namespace {

constexpr int kBadgeSide = 44;
constexpr int kSpacing = 12;
constexpr int kWidthPerHeight = 4;
constexpr int kCompactWidth = 300;

QLabel* badge(const QString& icon) {
    auto* circle = new QLabel;
    circle->setObjectName(QStringLiteral("cardBadge"));
    circle->setFixedSize(kBadgeSide, kBadgeSide);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(materialIcon(icon, Qt::white).pixmap(24, 24));
    // The radius is half the side, 44 / 2 = 22, which turns the square label into a circle.
    circle->setStyleSheet(QStringLiteral("#cardBadge{background:%1;border-radius:%2px}")
                              .arg(mainColor.name())
                              .arg(kBadgeSide / 2));
    return circle;
}

// A line of a card: its grey caption and its text as one paragraph that breaks between words
// and, where one word (an e-mail) is wider than the card, inside it; the card grows a line
// rather than cut what it shows.
QLabel* line(const CardLine& shown, const TextStyle& style) {
    auto* text = new WrappedText(shown.caption + shown.text);
    text->setFont(style.font());
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, style.color);
    text->setPalette(palette);
    // The lead colour covers as many characters as the caption has, so an empty caption leaves the
    // whole line in the style's colour.
    text->setLeadColor(int(shown.caption.size()), greyColor);
    return text;
}

} // namespace

// The parts are created without a parent. They become children of the card when place() adds them
// to its grid, a given switch included, so the constructor has to end with that call.
InfoCard::InfoCard(InfoCardOptions options, QWidget* parent)
    : QFrame(parent)
    , badge_(badge(options.icon))
    , title_(new QWidget)
    , text_(new QWidget)
    , menuButton_(new QToolButton)
    , toggle_(options.toggle)
    , grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("infoCard"));
    // The selector names the card itself; a bare rule would pass the border on to the labels
    // inside it.
    setStyleSheet(QStringLiteral("#infoCard{background:white;border:1px solid #E0E0E0;"
                                 "border-radius:10px}"));
    grid_->setContentsMargins(kSpacing, 8, 4, 8);
    grid_->setHorizontalSpacing(kSpacing);
    grid_->setVerticalSpacing(4);
    grid_->setColumnStretch(1, 1);

    auto* first = new QVBoxLayout(title_);
    first->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout(text_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (size_t i = 0; i < options.lines.size(); ++i) {
        const TextStyle style = i == 0 ? styles{}.normalBold : styles{}.normal;
        (i == 0 ? first : column)->addWidget(line(options.lines[i], style));
        lines_ << options.lines[i].caption + options.lines[i].text;
    }
    column->addStretch();

    menuButton_->setObjectName(QStringLiteral("cardMenu"));
    menuButton_->setAutoRaise(true);
    menuButton_->setIcon(materialIcon(QStringLiteral("more_vert"), Qt::black));
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    menuButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none}"));
    auto* menu = new QMenu(menuButton_);
    // The options were passed by value, so the callbacks can be moved out of them. Each connection
    // has the menu button as its context and ends with it.
    for (CardAction& action : options.actions)
        menu->addAction(action.caption, menuButton_, std::move(action.onChosen));
    menuButton_->setMenu(menu);
    place();
}

void InfoCard::setCompact(bool compact) {
    // The layout calls this on every pass. Regrouping the parts invalidates the layout, so doing
    // it without a change would ask for yet another pass.
    if (compact == compact_)
        return;
    compact_ = compact;
    place();
}

// Side by side: badge, the first line, switch, menu, with the other lines under the first over
// the rest of the card (an e-mail then has the room under the buttons). Compact: the lines over
// the whole card, the rest in a row under them.
void InfoCard::place() {
    // The switch is the one part that may be null. On the first call nothing is in the grid yet
    // and the removal has no effect; later it frees the old cells but leaves the widgets as
    // children of the card.
    for (QWidget* part : {badge_, title_, text_, static_cast<QWidget*>(toggle_),
                          static_cast<QWidget*>(menuButton_)})
        if (part)
            grid_->removeWidget(part);
    if (compact_) {
        grid_->addWidget(title_, 0, 0, 1, 4);
        grid_->addWidget(text_, 1, 0, 1, 4);
        // Column 1 stays empty in this row, and its stretch pushes the switch and the menu button
        // to the card's end.
        grid_->addWidget(badge_, 2, 0, Qt::AlignVCenter);
        if (toggle_)
            grid_->addWidget(toggle_, 2, 2, Qt::AlignVCenter);
        grid_->addWidget(menuButton_, 2, 3, Qt::AlignVCenter);
        return;
    }
    // The badge spans both rows, so it is centred against the whole text and not just the title.
    grid_->addWidget(badge_, 0, 0, 2, 1, Qt::AlignVCenter);
    grid_->addWidget(title_, 0, 1);
    if (toggle_)
        grid_->addWidget(toggle_, 0, 2, Qt::AlignVCenter);
    grid_->addWidget(menuButton_, 0, 3, Qt::AlignVCenter);
    grid_->addWidget(text_, 1, 1, 1, 3);
}

QMenu* InfoCard::menu() const {
    return menuButton_->menu();
}

CardGridLayout::CardGridLayout(QWidget* parent)
    : QLayout(parent) {
    setSpacing(kSpacing);
    setContentsMargins(0, 0, 0, 0);
}

// Deleting a widget's item leaves the widget alone; the cards go with their parent.
CardGridLayout::~CardGridLayout() {
    for (QLayoutItem* item : items_)
        delete item;
}

void CardGridLayout::addItem(QLayoutItem* item) {
    items_.push_back(item);
}

QLayoutItem* CardGridLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[size_t(index)] : nullptr;
}

// The caller owns the returned item and must delete it. Null for an index out of range is what
// ends loops that take items until none is left, as in setCards().
QLayoutItem* CardGridLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[size_t(index)];
    items_.erase(items_.begin() + index);
    return item;
}

// Each column must hold the widest card's least width. The height is 0 because it depends on the
// width and comes from heightForWidth().
QSize CardGridLayout::minimumSize() const {
    int width = 0;
    for (const QLayoutItem* item : items_)
        width = std::max(width, item->minimumSize().width());
    return {width * kColumns + spacing() * (kColumns - 1), 0};
}

QSize CardGridLayout::sizeHint() const {
    return minimumSize();
}

void CardGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Returns the height all rows need at this width and moves the cards only when `place` is set. The
// compact state is switched even when only measuring, since a card's height depends on it.
int CardGridLayout::arrange(const QRect& rect, bool place) const {
    // At a width of 1000 the two gaps take 24 and a column gets 976 / 3 = 325, so cards stay side
    // by side; at 900 it gets 292, under 300, and they turn compact. The lower bound keeps a very
    // narrow rect from giving a negative width.
    const int width = std::max(0, (rect.width() - spacing() * (kColumns - 1)) / kColumns);
    // Too narrow for the lines beside the badge and the buttons: they go under each other.
    for (QLayoutItem* item : items_)
        if (auto* card = qobject_cast<InfoCard*>(item->widget()))
            card->setCompact(width < kCompactWidth);
    const Qt::LayoutDirection direction =
        parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    int y = rect.y();
    for (size_t start = 0; start < items_.size(); start += kColumns) {
        const size_t end = std::min(items_.size(), start + kColumns);
        // A row starts from a quarter of the width, 325 / 4 = 81, and grows to its tallest card,
        // so cards in one row share a height.
        int height = width / kWidthPerHeight;
        for (size_t i = start; i < end; ++i) {
            const QLayoutItem* item = items_[i];
            height = std::max(height, item->hasHeightForWidth() ? item->heightForWidth(width)
                                                                : item->minimumSize().height());
        }
        if (place) {
            for (size_t i = start; i < end; ++i) {
                // x counts from the left; visualRect() mirrors it inside the rect for a
                // right-to-left parent, where the first card then stands at the right.
                const int x = rect.x() + int(i - start) * (width + spacing());
                items_[i]->setGeometry(
                    QStyle::visualRect(direction, rect, QRect(x, y, width, height)));
            }
        }
        y += height + spacing();
    }
    // The loop adds a gap after the last row too, which is taken off here: two rows of 81 give 186
    // - 12 = 174.
    return items_.empty() ? 0 : y - spacing() - rect.y();
}

CardGrid::CardGrid(QWidget* parent)
    : QWidget(parent)
    , body_(new QWidget)
    , layout_(new CardGridLayout(body_)) {
    setObjectName(QStringLiteral("cardGrid"));
    body_->setObjectName(QStringLiteral("cardGridBody"));
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, so the columns are recomputed on resize and only the
    // height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
}

// Pass newly made cards: those shown so far are scheduled for deletion, even if they appear in the
// list again.
void CardGrid::setCards(const std::vector<QWidget*>& cards) {
    // A card may be the one whose menu asked for the reload: it goes once control returns.
    while (QLayoutItem* item = layout_->takeAt(0)) {
        // Deletion waits for the event loop, so the old card is hidden now to keep it from showing
        // among the new ones.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    for (QWidget* card : cards)
        layout_->addWidget(card);
}

// Widgets that are not InfoCards are left out, so positions here can differ from those in the
// layout.
QList<InfoCard*> CardGrid::cards() const {
    QList<InfoCard*> shown;
    for (int i = 0; i < layout_->count(); ++i)
        if (auto* card = qobject_cast<InfoCard*>(layout_->itemAt(i)->widget()))
            shown << card;
    return shown;
}

} // namespace pos
