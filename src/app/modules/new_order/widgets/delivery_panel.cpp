/*
 * Builds the address form of a delivery order and the list of the client's saved addresses below
 * it. Fields write into the controller's text controllers, and a zone picked from the popup goes
 * to selectSearchResultAddress(). The add button asks the controller to store the address; the
 * cards and their icons ask it to choose, edit or delete one. Nothing is redrawn by those handlers
 * themselves: the panel follows the controller's values, and showAddresses() rebuilds the cards
 * when the addresses, the chosen one or the deletions under way change.
 */
#include "app/modules/new_order/widgets/delivery_panel.h"

#include "app/core/constants/styles.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/label.h"
#include "app/modules/new_order/new_order_controller.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/wrapped_text.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString deliveryPanelText(const OptText& value) {
    return value.value_or(QString());
}

// The zone input: while it holds text it offers the zones whose name holds it, in a list 80 % of
// the window wide; a pick puts the zone's charge into the delivery fee.
pos::formTextField* deliveryPanelZoneInput(NewOrderController& c, QWidget* host) {
    auto* input = new pos::formTextField({.label = QStringLiteral("المنطقة")});
    input->setObjectName(QStringLiteral("zone"));
    auto* model = new QStringListModel(input);
    auto* completer = new QCompleter(model, input);
    // The controller has already picked the matching zones. Unfiltered completion shows them all,
    // where the default mode would drop names that do not start with the typed text.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    // The completer is only attached to the edit, not installed with setCompleter(), so it neither
    // pops up nor fills in text by itself. The two handlers below do both.
    completer->setWidget(input->input());
    completer->popup()->setObjectName(QStringLiteral("zoneMatches"));
    // Shared by the two handlers: typing fills it, and a pick looks up the zone by its row. It
    // must keep the same order and length as the names in the model.
    auto matches = std::make_shared<std::vector<ZoneModel>>();
    // textEdited comes from the user's typing only, so the setText() after a pick does not open
    // the list again.
    QObject::connect(input->input(), &QLineEdit::textEdited, input,
                     [&c, completer, model, matches, host](const QString& text) {
                         *matches = c.zonesMatching(text);
                         QStringList names;
                         // A zone without a name still adds an empty row; skipping it would shift
                         // the rows after it, and a pick would take the wrong zone.
                         for (const ZoneModel& zone : *matches)
                             names << zone.name.value_or(QString());
                         model->setStringList(names);
                         if (names.isEmpty()) {
                             completer->popup()->hide();
                             return;
                         }
                         // The list starts at the input's leading edge, whichever way the
                         // text runs, and ends inside the window: an input in the window's
                         // far half gets a narrower list.
                         QWidget* edit = completer->widget();
                         QWidget* window = host->window();
                         const QRect placed(edit->mapTo(window, QPoint()), edit->size());
                         // Room is counted from the leading edge to the window's far side.
                         // QRect::right() is the last pixel inside, hence the 1: an input ending
                         // at pixel 899 has 900 pixels to its left.
                         const int room = edit->isRightToLeft() ? placed.right() + 1
                                                                : window->width() - placed.left();
                         // In a window 1000 wide, 80 % is 800. A left-to-right input starting at
                         // 600 has room for 400, so the list is 400 wide; one starting at 100 gets
                         // the full 800.
                         const int width = std::min(int(window->width() * 0.8), room);
                         // The rectangle is in the edit's own coordinates. For right-to-left text
                         // an edit 300 wide with a list of 800 gives x = -500, which lines up the
                         // right edges and lets the list run left.
                         const int x = edit->isRightToLeft() ? edit->width() - width : 0;
                         completer->complete(QRect(x, 0, width, edit->height()));
                     });
    QObject::connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), input,
                     [&c, input, matches](const QModelIndex& index) {
                         // The row is checked against the current matches before it is used as an
                         // index.
                         if (index.row() < 0 || index.row() >= int(matches->size()))
                             return;
                         // A copy, so the zone stays valid through the calls below whatever
                         // happens to the shared matches.
                         const ZoneModel zone = (*matches)[size_t(index.row())];
                         input->input()->setText(zone.name.value_or(QString()));
                         c.selectSearchResultAddress(zone);
                     });
    return input;
}

// A saved address's card: a tap anywhere but on its icons chooses the address.
class DeliveryAddressCard : public QFrame {
public:
    explicit DeliveryAddressCard(std::function<void()> onTap)
        : onTap_(std::move(onTap)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        // A press that is dragged off the card and released outside it chooses nothing. The timer
        // takes a copy of onTap_ and hangs on the parent, so the choice is still carried out if
        // the card is deleted first.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            // Choosing rebuilds the cards: leave this card's own handler first.
            QTimer::singleShot(0, parentWidget(), onTap_);
    }

private:
    std::function<void()> onTap_;
};

} // namespace

DeliveryPanel::DeliveryPanel(NewOrderController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    setObjectName(QStringLiteral("deliveryPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Must come before the handlers below are set up: buildForm() creates client_ and cards_,
    // which they use.
    form_ = buildForm();
    scroll->setWidget(form_);
    column->addWidget(scroll);
    auto& c = controller_;
    pos::follow({&c.selectedCustomer, &c.orderType}, this, [this, scroll] {
        auto& c = controller_;
        // The form needs both a chosen client and the delivery type. Only the scroll area is
        // hidden, so the panel itself keeps its place beside or under the client panel.
        const bool shown = c.selectedCustomer() && c.orderType() == OrderTypes::delivery;
        scroll->setVisible(shown);
        // The name is set even while the form is hidden, so it is already right when the order
        // type turns to delivery.
        if (c.selectedCustomer())
            client_->setText(deliveryPanelText(c.selectedCustomer()->text));
    });
    // The deletions are followed too, because each card's delete button is enabled or disabled
    // only while the cards are being built.
    pos::follow({&c.addresses, &c.selectedAddress, &c.deletingAddresses}, this,
                [this] { showAddresses(); });
}

// Returns the form without a parent; the scroll area it is put into takes ownership. The text
// fields are bound to the controller's text controllers, so what is typed lives there and not in
// the panel.
QWidget* DeliveryPanel::buildForm() {
    auto& c = controller_;
    using K = pos::KeyboardType;
    auto* form = new pos::Form;
    form->setObjectName(QStringLiteral("addressForm"));
    auto* column = new QVBoxLayout(form);

    client_ = new QLabel;
    client_->setObjectName(QStringLiteral("deliveryClient"));
    client_->setStyleSheet(QStringLiteral("border: 1px solid #9E9E9E; border-radius: 6px;"
                                          " padding: 8px;"));
    column->addWidget(client_);
    column->addWidget(
        new pos::labelStyle(QStringLiteral("بيانات التوصيل"), pos::styles().subtitle));

    // Rows of fields sharing their row alike; a lone field takes half of it. A row that flows
    // puts its last fields on a second line where the panel cannot hold them side by side.
    const auto row = [column](std::initializer_list<QWidget*> fields, bool flows = false) {
        if (flows) {
            auto* host = new QWidget;
            auto* line = new pos::FlowLayout(host, 10);
            line->setLinesFilled(true);
            for (QWidget* field : fields)
                line->addWidget(field);
            column->addWidget(host);
            return;
        }
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        for (QWidget* field : fields)
            line->addWidget(field, 1, Qt::AlignTop);
        // An empty stretch with the same weight as the field takes the other half of the row.
        if (fields.size() == 1)
            line->addStretch(1);
        column->addLayout(line);
    };
    row({new pos::formTextField({.label = QStringLiteral("رقم التواصل"),
                                 .controller = &c.contactPhoneController,
                                 .type = K::phone,
                                 .isPhone = true}),
         new pos::formTextField(
             {.label = QStringLiteral("اسم المستلم"), .controller = &c.recipientNameController})});
    // A client may have no second number, so this field is marked as not required.
    row({new pos::formTextField({.label = QStringLiteral("رقم احتياطي"),
                                 .controller = &c.backupPhoneController,
                                 .type = K::phone,
                                 .required = false})});
    row({deliveryPanelZoneInput(c, this),
         new pos::formTextField({.label = QStringLiteral("علامة مميزة"),
                                 .controller = &c.landmarkController,
                                 .focusNode = &c.landmarkFocus})});
    // Read-only, as the charge comes from the picked zone and is not typed by the cashier.
    auto* fee = new pos::formTextField({.label = QStringLiteral("سعر التوصيل"),
                                        .controller = &c.deliveryFeeController,
                                        .readOnly = true});
    fee->setObjectName(QStringLiteral("deliveryFee"));
    // Confirming a field moves the focus along: property number, floor, apartment, then the
    // landmark, which stands in the row above. A field added to this row has to be linked into
    // that chain by hand.
    row({new pos::formTextField({.label = QStringLiteral("رقم العقار"),
                                 .controller = &c.propertyNumberController,
                                 .onConfirm = [&c](const QString&) { c.floorFocus.requestFocus(); },
                                 .focusNode = &c.propertyNumberFocus}),
         new pos::formTextField(
             {.label = QStringLiteral("الدور"),
              .controller = &c.floorController,
              .onConfirm = [&c](const QString&) { c.apartmentFocus.requestFocus(); },
              .focusNode = &c.floorFocus,
              .type = K::number}),
         new pos::formTextField(
             {.label = QStringLiteral("شقة"),
              .controller = &c.apartmentController,
              .onConfirm = [&c](const QString&) { c.landmarkFocus.requestFocus(); },
              .focusNode = &c.apartmentFocus,
              .type = K::number}),
         fee},
        true);

    auto* add = new pos::appButton(
        {.onTap = [&c] { pos::launch(c.addCustomerAddress(), "storing an address"); },
         .color = pos::greenColor,
         .height = 44,
         .width = 56,
         .icon = QStringLiteral("add")});
    add->setObjectName(QStringLiteral("addAddress"));
    pos::disableWhile(add, c.isSavingAddress);
    column->addWidget(add, 0, Qt::AlignLeading);
    // The controller's key outlasts this form, so the check goes through a guarded pointer and the
    // key is emptied when the form is destroyed.
    c.addressFormKey.attach(
        [form = QPointer<pos::Form>(form)] { return !form || form->validate(); });
    connect(form, &QObject::destroyed, this, [&c] { c.addressFormKey.detach(); });

    column->addWidget(pos::divider());
    column->addWidget(
        new pos::labelStyle(QStringLiteral("العناوين المسجلة"), pos::styles().subtitle));
    // Holds nothing but the cards, so showAddresses() can clear it without touching the fields
    // above. The stretch after it keeps the cards at the top.
    cards_ = new QVBoxLayout;
    column->addLayout(cards_);
    column->addStretch(1);
    return form;
}

// Throws away all the cards and builds them again in the order of the controller's addresses. The
// widgets are deleted apart from their layout items, since takeAt() leaves them alive as children
// of the form.
void DeliveryPanel::showAddresses() {
    while (QLayoutItem* item = cards_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto& c = controller_;
    // 0 means that no address is chosen or that the chosen one has no id, and then no card is
    // marked. With 7 chosen, the card whose id is 7 turns green and the others stay white.
    const qint64 chosen =
        c.selectedAddress() && c.selectedAddress()->id ? *c.selectedAddress()->id : 0;
    for (const CustomerAddressModel& address : c.addresses()) {
        // The card and its two icons each hold a copy of the address, so they do not depend on the
        // controller's list staying as it is now.
        auto* card =
            new DeliveryAddressCard([this, address] { controller_.selectAddress(address); });
        card->setObjectName(QStringLiteral("addressCard"));
        const bool isChosen = chosen && address.id == chosen;
        card->setProperty("chosen", isChosen);
        // The selector needs the object name set above. Naming the card keeps its border and
        // background off frames inside it, which a bare QFrame rule would also style.
        card->setStyleSheet(
            QStringLiteral("QFrame#addressCard { border: 1px solid #E0E0E0;"
                           " border-radius: 8px; background: %1; }")
                .arg(isChosen ? QStringLiteral("#C8E6C9") : QStringLiteral("white")));
        card->setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(card);
        auto* texts = new QVBoxLayout;
        // Each line wraps in a narrow panel rather than hold the panel wider than its column.
        const auto line = [texts](const QString& text) {
            texts->addWidget(new pos::WrappedText(text));
        };
        const QString fee = address.deliveryFee ? address.deliveryFee->text() : QString();
        line(deliveryPanelText(address.address));
        line(QStringLiteral("سعر التوصيل: ") + fee);
        // The captions do not follow the field names: road is shown as the property number, house
        // as the floor and floor as the apartment. A missing value leaves its caption with nothing
        // after it.
        line(QStringLiteral("رقم العقار: ") + deliveryPanelText(address.road) +
             QStringLiteral("  الدور: ") + deliveryPanelText(address.house) +
             QStringLiteral("  الشقة: ") + deliveryPanelText(address.floor));
        line(QStringLiteral("رقم اساسي: ") + deliveryPanelText(address.contactPersonNumber) +
             QStringLiteral(" . رقم احتياطي: ") + deliveryPanelText(address.contactPersonNumber2));
        row->addLayout(texts, 1);
        auto* edit = new pos::iconButton(
            {.onTap = [this, address] { controller_.selectAddressToEdit(address); },
             .icon = QStringLiteral("edit")});
        edit->setObjectName(QStringLiteral("editAddress"));
        auto* remove = new pos::iconButton(
            {.onTap = [this, address] { controller_.confirmDeleteAddress(address); },
             .icon = QStringLiteral("delete"),
             .color = pos::redColor});
        remove->setObjectName(QStringLiteral("deleteAddress"));
        // An address whose deletion is under way cannot be deleted a second time; the button comes
        // back with the rebuild when the controller drops its id.
        remove->setEnabled(!c.deletingAddresses.holds(address.id));
        row->addWidget(edit, 0, Qt::AlignTop);
        row->addWidget(remove, 0, Qt::AlignTop);
        cards_->addWidget(card);
    }
}
