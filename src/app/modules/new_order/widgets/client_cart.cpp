/*
 * Draws the till's cart panel and writes the cashier's choices back to the controller. Cart lines
 * are widgets that mirror the cart model row by row, so a change touches the rows concerned, while
 * the totals and options blocks are thrown away and rebuilt. Controller changes mark a block in
 * pending_ and queue one redraw; the fold arrows redraw their block at once. Edits go to the
 * controller and come back as its change signals, so the panel itself keeps little beyond what is
 * folded. The narrow variant leaves out some fields and reads the delivery fee itself.
 */
#include "app/modules/new_order/widgets/client_cart.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/permission_keys.h"
#include "app/core/functions/cart_totals.h"
#include "app/core/functions/dates.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/number_input.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/drop_down_box.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/screen_layout.h"
#include "app/core/widgets/tight_text.h"
#include "app/core/widgets/time_picker.h"
#include "app/data/config/settings.h"
#include "app/models/reading/text_numbers.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/till_choices.h"
#include "app/modules/new_order/widgets/till_parts.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>

namespace {

// The narrow panel's fee when the fee text is not a number.
constexpr double kCartNarrowFallbackFee = 20;

// A plain-shadow frame line is painted in the palette's WindowText colour, so that role is the one
// to set.
QFrame* cartRule(const QColor& color) {
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::WindowText, color);
    rule->setPalette(palette);
    return rule;
}

// Widgets leaving the panel go at once from its children, and from memory once the change that
// took them away (perhaps from one of their own buttons) is done.
void cartDrop(QWidget* widget) {
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

// Receipt amounts are read as ready-made strings. A missing key, or an entry of another JSON type
// such as a bare number, shows as zero money instead of throwing from get.
QString cartReceiptText(const nlohmann::ordered_json& receipt, const char* key) {
    const auto entry = receipt.find(key);
    if (entry == receipt.end() || !entry->is_string())
        return tillMoney(0);
    return QString::fromStdString(entry->get<std::string>());
}

QPushButton* cartIcon(const QString& icon, const QColor& color, std::function<void()> onTap) {
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setFixedSize(28, 28);
    button->setIcon(pos::materialIcon(icon, color, 20));
    button->setIconSize(QSize(20, 20));
    button->setCursor(Qt::PointingHandCursor);
    // The button is also the connection's context, so the stored callback goes away with the
    // button. Whatever onTap captures must live at least as long as that.
    QObject::connect(button, &QPushButton::clicked, button,
                     [onTap = std::move(onTap)] { onTap(); });
    return button;
}

// A 32-high button of the panel's last row, faded while the order is being sent.
QPushButton* cartAction(const QString& caption, const QColor& color, bool faded) {
    auto* button = new QPushButton(caption);
    button->setFixedHeight(32);
    button->setCursor(Qt::PointingHandCursor);
    QColor fill = color;
    if (faded)
        fill.setAlphaF(0.45);
    // HexArgb keeps the alpha set above in the colour's text; the default name() gives RGB alone,
    // and a faded button would look like an active one.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                         " border-radius: 6px; font-weight: bold; }")
                              .arg(fill.name(QColor::HexArgb)));
    return button;
}

} // namespace

clientCart::clientCart(NewOrderController& controller, std::function<void()> closeDrawer,
                       QWidget* parent)
    : clientCart(controller, false, std::move(closeDrawer), parent) {}

// Builds the fixed frame of the panel, connects it to the controller and then draws the two
// changing blocks. The column runs from top to bottom as close button (if there is a handler),
// client, header, lines, totals and options; drawTotals and drawOptions rely on that order. On
// mobile the options start folded.
clientCart::clientCart(NewOrderController& controller, bool narrow,
                       std::function<void()> closeDrawer, QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
    , narrow_(narrow)
    , closeDrawer_(std::move(closeDrawer))
    , optionsHidden_(pos::isMobile())
    , scroll_(new QScrollArea)
    , client_(new QLabel) {
    setObjectName(narrow ? QStringLiteral("clientCartMobile") : QStringLiteral("clientCart"));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    scroll_->setObjectName(QStringLiteral("cartScroll"));
    scroll_->setWidgetResizable(true);
    // Lines of large amounts in a narrow panel can still be wider than it: they scroll sideways
    // then, rather than lose their amounts and remove icons past its edge.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setFrameShape(QFrame::Box);
    frame->addWidget(scroll_);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("cartContent"));
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    white.setColor(QPalette::Window, Qt::white);
    content->setPalette(white);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(8, 8, 8, 8);
    column_->setSpacing(6);
    // Without a handler there is no close button, which also means closeDrawer_ is not called
    // while empty.
    if (closeDrawer_) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        auto* close = cartIcon(QStringLiteral("close"), Qt::black, [this] { closeDrawer_(); });
        close->setObjectName(QStringLiteral("closeDrawer"));
        row->addWidget(close);
        column_->addLayout(row);
    }
    client_->setObjectName(QStringLiteral("cartClient"));
    client_->setMinimumHeight(32);
    client_->setFrameShape(QFrame::Box);
    client_->setContentsMargins(4, 4, 4, 4);
    column_->addWidget(client_);

    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("cartHeader"));
    header->setAutoFillBackground(true);
    QPalette black = header->palette();
    black.setColor(QPalette::Window, Qt::black);
    header->setPalette(black);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(4, 4, 4, 4);
    headerRow->setSpacing(4);
    // Each caption takes a share of the row as wide as its own: in a narrow panel they all draw
    // in one smaller face, whole, rather than push the row past the panel's edge.
    std::vector<pos::TightText*> captions;
    for (const char* text : {"اسم العنصر", "العدد", "السعر", "الاجمالي"}) {
        auto* caption =
            new pos::TightText(QString::fromUtf8(text), pos::styles().normalBold.font());
        caption->setSteadyBaseline(true);
        QPalette white = caption->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(white);
        headerRow->addWidget(caption, caption->sizeHint().width());
        captions.push_back(caption);
    }
    pos::TightText::shrinkAlike(captions);
    // Leaves the width of the 28-pixel remove icon that ends each cart line, so the captions do
    // not spread over it.
    headerRow->addSpacing(28);
    column_->addWidget(header);
    auto* lines = new QWidget;
    lines->setObjectName(QStringLiteral("cartLines"));
    linesColumn_ = new QVBoxLayout(lines);
    linesColumn_->setContentsMargins(0, 0, 0, 0);
    linesColumn_->setSpacing(2);
    column_->addWidget(lines);
    scroll_->setWidget(content);

    auto& c = controller_;
    pos::follow(c.selectedCustomer, client_, [this](const std::optional<CustomerSearchModel>& who) {
        client_->setText(who ? who->text.value_or(QString()) : QString());
    });
    followLines();
    // Row changes redraw just the totals from here; the line widgets themselves are kept up to
    // date by followLines.
    pos::onRowsChanged(c.cart, this, [this] { schedule(totalsPart); });
    // The order type is in this list and in the options list below: it decides whether delivery is
    // charged in the totals, and whether table and waiter chips are offered in the options.
    for (const pos::ObservableBase* shown : std::initializer_list<const pos::ObservableBase*>{
             &c.orderType, &c.discount, &c.discountType})
        connect(shown, &pos::ObservableBase::changed, this, [this] { schedule(totalsPart); });
    connect(&c, &NewOrderController::updated, this, [this] { schedule(totalsPart); });
    connect(&c.deliveryFeeController, &pos::TextController::textChanged, this,
            [this] { schedule(totalsPart); });
    for (const pos::ObservableBase* shown : std::initializer_list<const pos::ObservableBase*>{
             &c.orderType, &c.paymentMethod, &c.isScheduled, &c.scheduleDate, &c.scheduleTime,
             &c.tables, &c.waiters, &c.selectedTable, &c.selectedWaiter, &c.isLoading})
        connect(shown, &pos::ObservableBase::changed, this, [this] { schedule(optionsPart); });
    // The options redraw for isLoading is queued, but the line buttons are switched directly in
    // the signal, so the lines are held as soon as sending starts.
    connect(&c.isLoading, &pos::ObservableBase::changed, this, [this] { holdLines(); });
    // The first draw is made directly, so the panel has its totals and buttons when the
    // constructor returns.
    redraw(totalsPart | optionsPart);
}

// Keeps lines_ equal to the cart, index for index. The model's signals arrive after the cart has
// changed, with first and last both inclusive, so the handlers can read the new rows from the cart
// but must find the old widgets in lines_.
void clientCart::followLines() {
    const CartRows& cart = controller_.cart;
    connect(&cart, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // Ascending order keeps every insert position valid. With two lines present and
                // rows 2 to 3 added, row 2 goes to the end and row 3 after it; the other way
                // round, row 3 would lie past the end.
                for (int row = first; row <= last; ++row)
                    placeLine(row, lineRow(controller_.cart.at(row), controller_.isLoading()));
                // One row further than the insert, because the line pushed down may have been the
                // top one. Inserting at row 0 marks rows 0 and 1, and the former first line gains
                // its rule.
                markRules(first, last + 1);
                bringIntoView(lines_.at(size_t(last)));
            });
    connect(&cart, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // Descending, so that an erase does not shift the rows still to go. For rows 1 to
                // 2 it erases 2 and then 1; ascending would erase row 1 and then what used to be
                // row 3.
                for (int row = last; row >= first; --row) {
                    cartDrop(lines_.at(size_t(row)));
                    lines_.erase(lines_.begin() + row);
                }
                // The line now at first is the only one whose rule can change, and it does when
                // the top line was removed. If no line is left there, markRules does nothing.
                markRules(first, first);
            });
    connect(&cart, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& top, const QModelIndex& bottom) {
                // The texts of a line are fixed when it is built, so a changed row gets a new
                // widget at the same index. The old one leaves lines_ and the layout first, which
                // keeps both lists the same length when placeLine inserts.
                for (int row = top.row(); row <= bottom.row(); ++row) {
                    QWidget* old = lines_.at(size_t(row));
                    lines_.erase(lines_.begin() + row);
                    cartDrop(old);
                    placeLine(row, lineRow(controller_.cart.at(row), controller_.isLoading()));
                }
                markRules(top.row(), bottom.row());
            });
    connect(&cart, &QAbstractItemModel::modelReset, this, [this] { showAllLines(); });
    // The cart may already hold lines when the panel is created, and those bring no rowsInserted
    // signal.
    showAllLines();
}

// Starts over from the cart, for the first fill and after a model reset, when the old rows no
// longer tell which widget belongs where. An empty cart leaves lines_ empty and markRules without
// work.
void clientCart::showAllLines() {
    for (QWidget* line : lines_)
        cartDrop(line);
    lines_.clear();
    const bool busy = controller_.isLoading();
    for (int row = 0; row < controller_.cart.size(); ++row)
        placeLine(row, lineRow(controller_.cart.at(row), busy));
    markRules(0, controller_.cart.size() - 1);
}

// Single place where a line enters both lines_ and the layout, so that their orders agree. The row
// must lie between 0 and the present number of lines. A child added to a parent already on screen
// needs an explicit show.
void clientCart::placeLine(int row, QWidget* line) {
    lines_.insert(lines_.begin() + row, line);
    linesColumn_->insertWidget(row, line);
    line->show();
}

// Both ends are clamped to the existing lines, so callers may pass a range that reaches past the
// last row, as the insert and remove handlers do. Each line must contain a frame named lineRule,
// since the result of findChild is used unchecked.
void clientCart::markRules(int first, int last) {
    // A black rule parts a line from the one above it: the first line has none.
    for (int row = std::max(first, 0); row <= last && row < int(lines_.size()); ++row)
        lines_.at(size_t(row))->findChild<QFrame*>(QStringLiteral("lineRule"))->setVisible(row > 0);
}

// Switches the push buttons of the lines in place, without rebuilding them. Lines built while an
// order is being sent get the same state through the busy argument of lineRow.
void clientCart::holdLines() {
    const bool busy = controller_.isLoading();
    for (QWidget* line : lines_)
        for (auto* button : line->findChildren<QPushButton*>())
            button->setEnabled(!busy);
}

// Queued behind the current event, so the line may be removed again before the scroll happens; the
// guarded pointer turns that case into a no-op. The call itself is dropped if the panel is
// destroyed first.
void clientCart::bringIntoView(QWidget* line) {
    // Where the line lands is known once the panel has laid it out.
    QPointer<QWidget> added(line);
    QMetaObject::invokeMethod(
        this,
        [this, added] {
            if (!added)
                return;
            // The lines' new height first, then the scroll range that holds it.
            scroll_->widget()->layout()->activate();
            // Sending the event has the scroll area handle it before the next statement. Posted
            // instead, it would come too late, and ensureWidgetVisible would work with the old
            // range and stop short of a line added at the bottom.
            QEvent fit(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(scroll_, &fit);
            scroll_->ensureWidgetVisible(added, 0, 0);
        },
        Qt::QueuedConnection);
}

// Collects redraw requests into one. A change of order type calls this twice, for totals and for
// options: the first call queues the redraw, the second finds pending_ set and just adds its bit,
// and both blocks are then drawn in a single pass.
void clientCart::schedule(unsigned parts) {
    const bool queued = pending_ != 0;
    pending_ |= parts;
    if (queued)
        return;
    // pending_ is read when the call runs, not when it is queued, so parts added in between are
    // included.
    QMetaObject::invokeMethod(
        this, [this] { redraw(pending_); }, Qt::QueuedConnection);
}

// The wide panel uses the controller's own fee. The narrow one parses the fee text here, so "15"
// gives 15 and a text that does not parse gives 20.
double clientCart::deliveryFee() const {
    if (!narrow_)
        return controller_.deliveryFee();
    return reading::parseDecimal(controller_.deliveryFeeController.text().toStdString())
        .value_or(kCartNarrowFallbackFee);
}

// The bits are cleared before drawing, so a change that arrives during the draw is scheduled
// afresh. A direct call from an arrow also clears its bit, and the redraw still in the queue then
// skips that block.
void clientCart::redraw(unsigned parts) {
    pending_ &= ~parts;
    if (parts & totalsPart)
        drawTotals();
    if (parts & optionsPart)
        drawOptions();
}

// Rebuilds the whole block, since its rows depend on the fold state and on permissions. The old
// block leaves the column before the new position is looked up.
void clientCart::drawTotals() {
    if (totals_)
        cartDrop(totals_);
    totals_ = new QWidget;
    totals_->setObjectName(QStringLiteral("cartTotals"));
    auto* totals = new QVBoxLayout(totals_);
    totals->setContentsMargins(0, 0, 0, 0);
    addTotals(totals);
    // The position is looked up because the close row is optional: with it the lines are item 3
    // and the totals go to 4, without it they are 2 and 3. Appending would put the totals below
    // the options.
    column_->insertWidget(column_->indexOf(linesColumn_->parentWidget()) + 1, totals_);
    totals_->show();
}

// Rebuilds the block under the totals. Folding hides the fields and choices, while the arrow and
// the confirm and clear buttons stay. The fields lose nothing in a rebuild, because typed text is
// stored in the controller at each edit and read back from there.
void clientCart::drawOptions() {
    if (options_)
        cartDrop(options_);
    options_ = new QWidget;
    options_->setObjectName(QStringLiteral("cartOptions"));
    auto* column = new QVBoxLayout(options_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* flip = new QHBoxLayout;
    flip->addWidget(cartRule(QColor(0x9E, 0x9E, 0x9E)), 1);
    auto* arrow = cartIcon(optionsHidden_ ? QStringLiteral("keyboard_arrow_up")
                                          : QStringLiteral("keyboard_arrow_down"),
                           Qt::black, [this] {
                               // The fold state is a member, not part of the block, so it outlasts
                               // the rebuild that replaces this very arrow.
                               optionsHidden_ = !optionsHidden_;
                               redraw(optionsPart);
                           });
    arrow->setObjectName(QStringLiteral("optionsArrow"));
    flip->addWidget(arrow);
    column->addLayout(flip);
    if (!optionsHidden_) {
        addOptions(column);
        if (!narrow_)
            addTablesAndWaiters(column);
    }
    addButtons(column);
    // The block takes the panel's spare height; this stretch collects it at the bottom instead of
    // spreading the rows apart.
    column->addStretch(1);
    column_->addWidget(options_, 1);
    options_->show();
}

// Builds one cart line as two rows: name, figures and remove icon, then the quantity steps with
// add-ons and notes. The buttons capture the CartLine and not its row number, so they still act on
// this line after rows above it come or go.
QWidget* clientCart::lineRow(const CartLine& line, bool busy) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("cartLine"));
    auto* rows = new QVBoxLayout(row);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* rule = cartRule(Qt::black);
    rule->setObjectName(QStringLiteral("lineRule"));
    rows->addWidget(rule);

    // The unit price is worked back from the line total, so it reflects whatever calculateTotal
    // counts in. A total of 30 for a quantity of 3 shows 10.
    const double total = calculateTotal(*line);
    const double quantity = line->quantity.toDouble();
    auto* first = new QHBoxLayout;
    first->setContentsMargins(4, 0, 4, 0);
    first->setSpacing(4);
    auto* mark = new QLabel;
    mark->setPixmap(pos::materialIcon(QStringLiteral("arrow_left"), Qt::gray, 16).pixmap(16));
    first->addWidget(mark);
    // The name and the figures share the row by their own widths: in a narrow panel they all
    // draw in one smaller face, whole, on one line each.
    std::vector<pos::TightText*> shared;
    const auto share = [first, &shared](const QString& name, const QString& text,
                                        const QFont& face) {
        auto* shown = new pos::TightText(text, face);
        shown->setObjectName(name);
        shown->setSteadyBaseline(true);
        // The stretch factor is the text's own width. The floor of 1 keeps an empty name in the
        // sharing, since a factor of 0 would take it out.
        first->addWidget(shown, std::max(1, shown->sizeHint().width()));
        shared.push_back(shown);
    };
    share(QStringLiteral("lineName"), line->meal.name.value_or(QString()),
          pos::styles().normalBold.font());
    const QFont figures = pos::styles().normal.font();
    share(QStringLiteral("lineQuantity"), line->quantity.text(), figures);
    // A line of no quantity has no unit price to show; it reads 0.
    share(QStringLiteral("lineUnitPrice"), tillMoney(quantity == 0 ? 0 : total / quantity),
          figures);
    share(QStringLiteral("lineTotal"), tillMoney(total), figures);
    pos::TightText::shrinkAlike(shared);
    auto* remove = cartIcon(QStringLiteral("delete"), pos::redColor,
                            [this, line] { controller_.removeMealFromCart(line); });
    remove->setObjectName(QStringLiteral("removeLine"));
    remove->setEnabled(!busy);
    first->addWidget(remove);
    rows->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setContentsMargins(4, 0, 4, 0);
    auto* minus = tillIconBox(QStringLiteral("remove"), pos::mainColor, [this, line] {
        // The step down stops at 1: a quantity of 2 can be lowered, at 1 the tap does nothing.
        // Taking the line out is left to the remove icon.
        if (line->quantity.toDouble() > 1)
            controller_.changeItemQty(line, tillStep(line->quantity, -1));
    });
    minus->setObjectName(QStringLiteral("lineMinus"));
    minus->setEnabled(!busy);
    second->addWidget(minus);
    second->addWidget(tillText(line->quantity.text()));
    auto* plus = tillIconBox(QStringLiteral("add"), pos::mainColor, [this, line] {
        controller_.changeItemQty(line, tillStep(line->quantity, 1));
    });
    plus->setObjectName(QStringLiteral("linePlus"));
    plus->setEnabled(!busy);
    second->addWidget(plus);
    QString extra;
    // An add-on without a quantity counts as one, so a name alone reads as "name x 1". A line with
    // neither add-ons nor shown notes keeps an empty text, which still fills the rest of the row.
    if (!line->addOns.empty()) {
        extra += QStringLiteral("الإضافات: ");
        for (const AddOns& addOn : line->addOns)
            extra += addOn.name.value_or(QString()) + QStringLiteral(" x ") +
                     QString::number(addOn.qty.value_or(1));
    }
    // The narrow panel leaves the notes out. The space is added only when add-ons come before
    // them.
    if (!narrow_ && line->notes) {
        if (!extra.isEmpty())
            extra += QLatin1Char(' ');
        extra += QStringLiteral("ملاحظات: ") + *line->notes;
    }
    // On a second line, or in a smaller face, where the panel is narrow, rather than cut.
    auto* extraText = new pos::TightText(extra, pos::styles().normal.font(), 2);
    extraText->setHorizontalAlignment(Qt::AlignLeading);
    extraText->setToolTip(extra);
    extraText->setObjectName(QStringLiteral("lineExtras"));
    second->addWidget(extraText, 1);
    rows->addLayout(second);
    return row;
}

// Draws the summary bar and, when unfolded, the breakdown below it. Every amount but the extra
// discount comes from one receipt computed here, so the total in the bar and the total in the
// breakdown agree.
void clientCart::addTotals(QVBoxLayout* column) {
    const std::vector<SelectedMealModel> lines = controller_.cartLines();
    // The fee comes from this panel's deliveryFee, so the narrow panel's fallback reaches the
    // total as well. The flag tells the calculation whether this is a delivery order.
    const nlohmann::ordered_json receipt =
        calculateTotalReceipt(deliveryFee(), controller_.orderType() == OrderTypes::delivery, lines,
                              controller_.receiptTerms());
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("totalsBar"));
    bar->setAutoFillBackground(true);
    QPalette grey = bar->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    bar->setPalette(grey);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 6, 2);
    auto* count =
        tillText(QStringLiteral("الكمية: ") + tillMoney(calculateTotalQTY(lines).toDouble()), true);
    count->setObjectName(QStringLiteral("totalQuantity"));
    // In a narrow panel a figure goes under its caption instead of off the panel's edge.
    count->setWordWrap(true);
    row->addWidget(count);
    row->addStretch(1);
    auto* total = tillText(QStringLiteral("الاجمالي: ") + cartReceiptText(receipt, "total"), true);
    total->setObjectName(QStringLiteral("totalAmount"));
    total->setWordWrap(true);
    row->addWidget(total);
    auto* arrow = cartIcon(totalsDetailHidden_ ? QStringLiteral("keyboard_arrow_up")
                                               : QStringLiteral("keyboard_arrow_down"),
                           Qt::black, [this] {
                               // Like the options arrow, it flips a member and redraws at once, as
                               // no observable changes that would schedule it.
                               totalsDetailHidden_ = !totalsDetailHidden_;
                               redraw(totalsPart);
                           });
    arrow->setObjectName(QStringLiteral("totalsArrow"));
    row->addWidget(arrow);
    column->addWidget(bar);
    if (totalsDetailHidden_)
        return;

    auto* detail = new QWidget;
    detail->setObjectName(QStringLiteral("totalsDetail"));
    auto* rows = new QGridLayout(detail);
    rows->setContentsMargins(6, 0, 6, 0);
    // Captions paired with the receipt keys they show. The key also names the value label, so
    // "service" becomes total_service.
    const std::pair<const char*, const char*> amounts[] = {{"اجمالي الوجبات", "sub_total"},
                                                           {"الخدمة", "service"},
                                                           {"التوصيل", "delivery"},
                                                           {"ضريبة القيمة المضافة", "taxes"},
                                                           {"الإجمالي", "total"}};
    int at = 0;
    // Captions go in column 0 and amounts in column 2; column 1 is empty and takes the stretch,
    // which pushes the two apart. After five amounts the counter stands at 5, the row used for the
    // discount.
    for (const auto& [label, key] : amounts) {
        rows->addWidget(tillText(QString::fromUtf8(label)), at, 0);
        auto* value = tillText(tillWithSuffix(cartReceiptText(receipt, key)));
        value->setObjectName(QStringLiteral("total_") + QLatin1String(key));
        rows->addWidget(value, at, 2, Qt::AlignRight | Qt::AlignVCenter);
        ++at;
    }
    auto* discountLabel = new QHBoxLayout;
    // The call-centre permission is not enough by itself, the setting must be on too. Without the
    // right to edit, the discount is still shown, just without its button.
    const bool mayDiscount =
        checkPermission({permission::admin, permission::supervisor}) ||
        (checkPermission({permission::callcenter}) && Settings().additionalDiscountForCallcenter);
    if (mayDiscount) {
        auto* edit = cartIcon(QStringLiteral("edit"), pos::mainColor, [this] { openDiscount(); });
        edit->setObjectName(QStringLiteral("discountEdit"));
        discountLabel->addWidget(edit);
    }
    discountLabel->addWidget(tillText(QStringLiteral("خصم اضافي")));
    discountLabel->addStretch(1);
    rows->addLayout(discountLabel, at, 0);
    // This is the figure as entered, not money from the receipt: a discount of 10 percent reads 10
    // here, whatever it takes off the total.
    auto* discount = tillText(Number(controller_.discount()).text());
    discount->setObjectName(QStringLiteral("total_discount"));
    rows->addWidget(discount, at, 2, Qt::AlignRight | Qt::AlignVCenter);
    rows->setColumnStretch(1, 1);
    column->addWidget(detail);
}

// Edits take effect while typing: the field and the type write straight to the controller, whose
// change signals redraw the totals behind the dialog. The save button merely closes it, so closing
// another way does not undo the discount.
void clientCart::openDiscount() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("discountDialog"));
    auto* column = new QVBoxLayout(content);
    column->addWidget(tillText(QStringLiteral("تحديد الخصم الإضافي"), true));
    auto* row = new QHBoxLayout;
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("discountField"));
    field->setPlaceholderText(QStringLiteral("اكتب هنا"));
    field->setMinimumWidth(200);
    // The dialog outlives nothing of the till's: it closes with the screen, which owns the
    // controller, so it holds a guarded pointer.
    QPointer<NewOrderController> till(&controller_);
    // Text that is not a number, which includes a half-typed one, sets the discount to 0 until it
    // reads as a number again.
    connect(field, &QLineEdit::textEdited, field, [till](const QString& text) {
        if (till)
            till->discount.set(pos::readNumberInput(text).value_or(Number(0)).toDouble());
    });
    row->addWidget(field, 1);
    auto* type = new pos::DropDownBox;
    type->setObjectName(QStringLiteral("discountType"));
    type->addItem(QStringLiteral("نسبة"), QStringLiteral("percentage"));
    type->addItem(QStringLiteral("كمية"), QStringLiteral("amount"));
    // The items show a translated caption and carry the stored value as data, so the present type
    // is found by data. An unknown type gives -1, which leaves the box without a selection.
    type->setCurrentIndex(type->findData(controller_.discountType()));
    // The activated signal comes from the user's choice and not from setCurrentIndex, so opening
    // the dialog does not write the type back.
    connect(type, &QComboBox::activated, type, [till, type](int index) {
        if (till)
            till->discountType.set(type->itemData(index).toString());
    });
    row->addWidget(type);
    column->addLayout(row);
    auto* save = new QPushButton(QStringLiteral("حفظ"));
    save->setObjectName(QStringLiteral("discountSave"));
    connect(save, &QPushButton::clicked, content,
            [content] { pos::Overlay::closeContaining(content); });
    column->addWidget(save);
    // If the dialog is not shown, nothing has taken over the content, and it has to be deleted
    // here.
    if (!showDefaultAlert(content))
        delete content;
}

// Builds the editable fields from the controller's present values. The day and time buttons appear
// for scheduled orders, and changing that flag redraws the block.
void clientCart::addOptions(QVBoxLayout* column) {
    auto& c = controller_;
    if (c.isScheduled()) {
        auto* when = new QHBoxLayout;
        auto* day = new QPushButton(pos::getDate(c.scheduleDate()));
        day->setObjectName(QStringLiteral("scheduleDay"));
        connect(day, &QPushButton::clicked, this, [this] { pickDay(); });
        auto* time = new QPushButton(pos::shortTime(c.scheduleTime()));
        time->setObjectName(QStringLiteral("scheduleTime"));
        connect(time, &QPushButton::clicked, this, [this] { pickTime(); });
        when->addWidget(day, 1);
        when->addWidget(time, 1);
        column->addLayout(when);
    }
    auto* texts = new QHBoxLayout;
    auto* notes = new QLineEdit(c.notes.value_or(QString()));
    notes->setObjectName(QStringLiteral("orderNotes"));
    notes->setPlaceholderText(QStringLiteral("ملاحظات"));
    // Notes are stored without scheduling a redraw; a redraw at each key would replace the field
    // under the cursor. The same holds for the paid amount below.
    connect(notes, &QLineEdit::textEdited, this,
            [this](const QString& text) { controller_.notes = text; });
    texts->addWidget(notes, 1);
    // The part payment belongs to the scheduled payment method, so it comes and goes with the
    // choice made in the drop-down below. The narrow panel does not offer it.
    if (!narrow_ && c.paymentMethod() == PaymentMethod::scheduled) {
        auto* paid = new QLineEdit(c.partiallyPaidAmount.value_or(QString()));
        paid->setObjectName(QStringLiteral("paidAmount"));
        paid->setPlaceholderText(QStringLiteral("المبلغ المدفوع"));
        paid->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        connect(paid, &QLineEdit::textEdited, this,
                [this](const QString& text) { controller_.partiallyPaidAmount = text; });
        texts->addWidget(paid, 1);
    }
    column->addLayout(texts);

    // Side by side while they fit the panel, the order type under the payment otherwise.
    auto* choices = new QWidget;
    auto* choicesLine = new pos::FlowLayout(choices, 6);
    choicesLine->setItemsOnLineBottom(true);
    choicesLine->setLinesFilled(true);
    auto* payment = new pos::DropDownButtonWidget<PaymentMethod>(
        {.value = c.paymentMethod(),
         .items = tillPaymentItems(narrow_),
         .onChanged =
             [this](const PaymentMethod& chosen) { controller_.paymentMethod.set(chosen); },
         .caption = QStringLiteral("وسيلة الدفع")});
    payment->setObjectName(QStringLiteral("paymentMethod"));
    auto* type = new pos::DropDownButtonWidget<OrderTypes>(
        {.value = c.orderType(),
         .items = tillOrderTypeItems(),
         .onChanged = [this](const OrderTypes& chosen) { controller_.orderType.set(chosen); },
         .caption = QStringLiteral("نوع الطلب")});
    type->setObjectName(QStringLiteral("orderType"));
    choicesLine->addWidget(payment);
    choicesLine->addWidget(type);
    column->addWidget(choices);
}

// Table and waiter chips make sense for orders of type pos in restaurant mode; otherwise nothing
// is added.
void clientCart::addTablesAndWaiters(QVBoxLayout* column) {
    auto& c = controller_;
    if (c.orderType() != OrderTypes::pos || !isResetaurant())
        return;
    // Makes a caption and a wrapping row of chips, used for tables and for waiters. The callback
    // is copied into each chip's connection together with its entry, so the chips do not depend on
    // the lists passed in, nor on this lambda outliving the call.
    const auto addChips = [column](const QString& caption, const QString& name,
                                   const std::vector<MasterData>& entries,
                                   const std::optional<MasterData>& chosen, QSize size,
                                   std::function<void(const MasterData&)> pick) {
        column->addWidget(tillText(caption, true));
        auto* host = new QWidget;
        host->setObjectName(name);
        auto* flow = new pos::FlowLayout(host, 6);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const MasterData& entry : entries) {
            auto* chip = new QPushButton(entry.name.value_or(QString()));
            // Compared by id, and with nothing chosen no chip is marked. A tap sets the
            // controller's selection, and the redraw that follows moves the highlight.
            const bool isChosen = chosen && chosen->id == entry.id;
            chip->setProperty("chosen", isChosen);
            chip->setMinimumSize(size);
            chip->setStyleSheet(QStringLiteral("QPushButton { %1 }").arg(tillChipStyle(isChosen)));
            QObject::connect(chip, &QPushButton::clicked, chip, [pick, entry] { pick(entry); });
            flow->addWidget(chip);
        }
        column->addWidget(host);
    };
    addChips(QStringLiteral("الطاولة"), QStringLiteral("tableChips"), c.tables(), c.selectedTable(),
             QSize(40, 40),
             [this](const MasterData& table) { controller_.selectedTable.set(table); });
    addChips(QStringLiteral("متابع الطاولة"), QStringLiteral("waiterChips"), c.waiters(),
             c.selectedWaiter(), QSize(96, 40),
             [this](const MasterData& waiter) { controller_.selectedWaiter.set(waiter); });
}

// The last row stays visible when the options are folded, so an order can be confirmed or cleared
// either way. Both buttons are drawn faded while one is being sent.
void clientCart::addButtons(QVBoxLayout* column) {
    const bool busy = controller_.isLoading();
    auto* row = new QHBoxLayout;
    auto* confirm = cartAction(QStringLiteral("تأكيد"), pos::mainColor, busy);
    confirm->setObjectName(QStringLiteral("confirmOrder"));
    // Bound to isLoading itself, because the redraw that would show the new state is queued and
    // comes later.
    pos::disableWhile(confirm, controller_.isLoading);
    connect(confirm, &QPushButton::clicked, this, [this] {
        // The cart is checked at the tap and not when the button is drawn, since changes to the
        // cart rows do not redraw this block.
        if (controller_.cart.empty()) {
            pos::DialogService::instance()->showAlert(pos::AlertKind::error,
                                                      QStringLiteral("القائمة فارغة"));
            return;
        }
        pos::launch(controller_.placeOrder(false), "the order");
    });
    auto* clear = cartAction(QStringLiteral("حذف العربة"), pos::redColor, busy);
    clear->setObjectName(QStringLiteral("clearCart"));
    clear->setEnabled(!busy);
    connect(clear, &QPushButton::clicked, this, [this] {
        // The question is answered later, when the panel may have gone. The callback therefore
        // holds a guarded pointer to the controller and does not capture the panel.
        QPointer<NewOrderController> till(&controller_);
        areYouSure(
            [till] {
                if (till)
                    till->unsetData();
            },
            QStringLiteral("هل أنت متأكد من رغبتك في تفريغ العربة"), QStringLiteral("تنبيه"));
    });
    row->addWidget(confirm, 1);
    row->addWidget(clear, 1);
    column->addLayout(row);
}

// Asks for the scheduled day without blocking the till. The answer goes to the controller, and its
// change signal redraws the day button.
void clientCart::pickDay() {
    QPointer<clientCart> self(this);
    // The panel is passed as a parameter and not captured: a coroutine keeps its parameters in its
    // own frame, whereas captures live in the lambda object, which is gone once pickDay returns
    // and the picker is still open.
    auto ask = [](QPointer<clientCart> panel) -> QCoro::Task<> {
        pos::Clock& clock = panel->controller_.clock();
        const QDate today = clock.now().date();
        const std::optional<QDateTime> picked = co_await pos::pickDate(
            pos::DatePickOptions::within(pos::DaySpan::comingDays(30), today), clock);
        // The panel may have been destroyed while the picker was open, so it is checked again
        // after the wait. A dismissed picker returns no value and leaves the old day in place.
        if (!panel || !picked)
            co_return;
        panel->controller_.scheduleDate.set(*picked);
    };
    pos::launch(ask(self), "the scheduled day");
}

// Works as pickDay does, with the same parameter passing and the same check after the wait, and
// sets the time apart from the day.
void clientCart::pickTime() {
    QPointer<clientCart> self(this);
    auto ask = [](QPointer<clientCart> panel) -> QCoro::Task<> {
        pos::Clock& clock = panel->controller_.clock();
        const std::optional<QTime> picked = co_await pos::pickTime({}, clock);
        if (!panel || !picked)
            co_return;
        panel->controller_.scheduleTime.set(*picked);
    };
    pos::launch(ask(self), "the scheduled time");
}

// The narrow form passes no close handler, so it has no close button of its own.
ClientCartMobile::ClientCartMobile(NewOrderController& controller, QWidget* parent)
    : clientCart(controller, true, {}, parent) {}
