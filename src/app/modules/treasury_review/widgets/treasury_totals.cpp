/*
 * Shows the controller's sums as a two-column grid of bordered labels, caption beside amount. The
 * controller does the adding up; here the rows are chosen, rounded and given the currency. A
 * change of the orders empties the grid and builds it again from row 0, so no label outlives a
 * refill. Reading the shown rows back goes through the same grid and relies on its cells being
 * labels.
 */
#include "app/modules/treasury_review/widgets/treasury_totals.h"

#include "app/core/functions/permissions.h"
#include "app/modules/treasury_review/treasury_review_controller.h"
#include "platform/core/installation_settings.h"
#include "platform/core/number_text.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>

namespace {

QLabel* borderedCell(const QString& text, bool bold) {
    auto* cell = new QLabel(text);
    cell->setAlignment(Qt::AlignCenter);
    cell->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #DDDDDD; padding: 6px; %1 }")
                            .arg(bold ? QStringLiteral("font-weight: bold;") : QString()));
    return cell;
}

// A sum of many prices carries the binary fractions' error (2236.2999999999997): it is shown to
// the piastre.
QString amountText(double amount) {
    // Traced: 2236.2999999999997 * 100 is about 223630, round makes it exactly 223630, and
    // dividing by 100 gives 2236.3.
    return pos::decimalText(std::round(amount * 100) / 100) + QLatin1Char(' ') +
           pos::installationSettings().currencySuffix;
}

} // namespace

TreasuryTotals::TreasuryTotals(const TreasuryReviewController& controller, bool withDeliveryReceipt,
                               QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
    , withDeliveryReceipt_(withDeliveryReceipt)
    , grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("treasuryTotals"));
    grid_->setContentsMargins(0, 8, 0, 8);
    grid_->setSpacing(0);
    grid_->setColumnStretch(0, 1);
    grid_->setColumnStretch(1, 1);
    // This is the one place that leads to fill(), so the rows depend on this subscription.
    pos::follow(controller.orders, this, [this] { fill(); });
}

void TreasuryTotals::fill() {
    // takeAt only detaches the item from the layout and leaves its label a child of this widget,
    // so both are deleted. The label goes first because it is reached through the item.
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto& c = controller_;
    std::vector<std::pair<QString, double>> rows;
    // The rows are a list and not fixed positions, so leaving out this one or the last leaves no
    // gap in the grid.
    if (isResetaurant())
        rows.emplace_back(QStringLiteral("إجمالي أصناف الصالة"), c.total(QStringLiteral("pos")));
    rows.emplace_back(QStringLiteral("إجمالي أصناف التوصيل"), c.total(QStringLiteral("delivery")));
    rows.emplace_back(QStringLiteral("إجمالي أصناف التيك اواي"),
                      c.total(QStringLiteral("take_away")));
    rows.emplace_back(QStringLiteral("الإجمالي"), c.total());
    rows.emplace_back(QStringLiteral("إجمالي سعر التوصيل"), c.totalDeliveryFee());
    rows.emplace_back(QStringLiteral(" مستحقات المطعم من التوصيل"), c.totalDeliveryRestaurant());
    if (withDeliveryReceipt_)
        rows.emplace_back(QStringLiteral("الاستلام من عامل التوصيل"), c.deliveryReceipt());
    for (int row = 0; row < int(rows.size()); ++row) {
        grid_->addWidget(borderedCell(rows[size_t(row)].first, true), row, 0);
        grid_->addWidget(borderedCell(amountText(rows[size_t(row)].second), false), row, 1);
    }
}

QStringList TreasuryTotals::shownRows() const {
    QStringList shown;
    // QGridLayout does not lower its row count when items are taken out. After a refill with fewer
    // rows the last positions are empty, and the null check skips them.
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const auto* caption = grid_->itemAtPosition(row, 0);
        const auto* amount = grid_->itemAtPosition(row, 1);
        // The casts hold because fill() puts nothing but labels into the grid.
        if (caption && amount)
            shown << static_cast<QLabel*>(caption->widget())->text() + QStringLiteral(": ") +
                         static_cast<QLabel*>(amount->widget())->text();
    }
    return shown;
}
