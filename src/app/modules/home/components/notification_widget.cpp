/*
 * Lists the announced orders in a sheet and rebuilds its whole body whenever the list of ids
 * changes. A tap on a row opens the order's details and hides the sheet; a watcher on the route
 * stack then shows it again or closes it, depending on what became of the screen beneath. Clearing
 * only empties the shared list, and the redraw follows from that change.
 */
#include "app/modules/home/components/notification_widget.h"

#include "app/core/constants/styles.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/services/navigation/route_openers.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/navigation/route_entry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {

using pos::divider;
using pos::styles;

// The whole row is the button; its text ends in an ellipsis when the sheet is narrow.
QPushButton* orderRow(qint64 orderId, std::function<void()> onTap) {
    auto* row = new QPushButton;
    row->setObjectName(QStringLiteral("notification"));
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(48);
    auto* line = new QHBoxLayout(row);
    auto* icon = new QLabel;
    icon->setPixmap(pos::materialIcon(QStringLiteral("shopping_cart"), Qt::black).pixmap(24));
    line->addWidget(icon);
    auto* text = new pos::labelStyle(
        QStringLiteral("يوجد طلب جديد, رقم: ") + QString::number(orderId), styles{}.normal);
    text->setObjectName(QStringLiteral("notificationText"));
    // Clicks on the text pass through to the row, so the label cannot swallow them.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(text, 1);
    QObject::connect(row, &QPushButton::clicked, row, std::move(onTap));
    return row;
}

} // namespace

notificationWidget::notificationWidget(SignedInState* signedIn, QWidget* parent)
    : QWidget(parent)
    , signedIn_(signedIn)
    , layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    // Without a signed-in state there is nothing to follow, so the empty sheet is drawn once.
    if (signedIn)
        pos::follow(signedIn->notifiedOrderIds, this, [this] { rebuild(); });
    else
        rebuild();
}

// "مسح الكل" is the sender of the change, so the old body goes when control returns.
void notificationWidget::rebuild() {
    if (body_) {
        // deleteLater() leaves the old body alive until the event loop runs, so it is hidden to
        // keep it from showing beside the new one.
        body_->hide();
        body_->deleteLater();
    }
    // A copy of the ids; a state that is gone by now counts as no orders.
    const std::vector<qint64> ids =
        signedIn_ ? signedIn_->notifiedOrderIds.get() : std::vector<qint64>{};
    body_ = new QWidget(this);
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new pos::labelStyle(QStringLiteral("الإشعارات (") + QString::number(ids.size()) +
                                          QLatin1Char(')'),
                                      styles{}.subtitle);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    column->addWidget(divider());
    // Dividers go between rows only, with one above the list and one below it: three orders give
    // four dividers, an empty list two.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            column->addWidget(divider());
        const qint64 id = ids[i];
        column->addWidget(orderRow(id, [this, id] { openOrder(id); }));
    }
    column->addWidget(divider());
    // The handler holds its own guarded pointer, so a click after the sign-in has ended does
    // nothing.
    QPointer<SignedInState> signedIn = signedIn_;
    auto* clear = new pos::textButton({.text = QStringLiteral("مسح الكل"),
                                       .onPressed =
                                           [signedIn] {
                                               if (signedIn)
                                                   signedIn->notifiedOrderIds.set({});
                                           },
                                       .style = styles{}.smallRed});
    clear->setObjectName(QStringLiteral("clearAll"));
    column->addWidget(clear, 0, Qt::AlignLeading);
    layout_->addWidget(body_);
}

// Overlays sit above every screen, so the sheet steps aside while the details are open above the
// screen it was opened on, comes back when that screen is on top again, and goes when it leaves.
void notificationWidget::openOrder(qint64 orderId) {
    auto& stack = pos::RouteStack::instance();
    // Read before the details open, while the top entry is still the screen the sheet belongs to.
    const pos::RouteEntry* beneath = stack.top();
    pos::Overlay* sheet = pos::Overlay::containing(this);
    // When the details did not open, or there is no screen or overlay to work with, the sheet
    // stays as it is.
    if (!openOrderDetails(int(orderId)) || !beneath || !sheet)
        return;
    // The id is kept instead of the entry pointer, since the entry may be gone when the stack next
    // changes.
    const quint64 screen = beneath->id();
    sheet->hide();
    // Child of the sheet and context of the connection: closing the sheet by another way, once it
    // is deleted, ends the watching too.
    auto* watch = new QObject(sheet);
    connect(&stack, &pos::RouteStack::changed, watch, [sheet, screen, watch] {
        const auto& routes = pos::RouteStack::instance();
        // Say the screen is 7 and the details 8. While 8 is on top neither branch runs; when 8
        // leaves, 7 is on top and the sheet returns; when 7 itself leaves, the sheet closes. This
        // test comes first, and it also guarantees that top() below has an entry.
        if (!routes.contains(screen)) {
            // Deferred, because this handler is running on the watcher's own connection.
            watch->deleteLater();
            sheet->close();
        } else if (routes.top()->id() == screen) {
            watch->deleteLater();
            sheet->show();
            sheet->raise();
        }
    });
}
