/*
 * Builds the review screen: an app bar above one replaceable body, which is a scrolling short form
 * when narrow and filter panel, arrow and results side by side when wide. The layout watcher
 * stores the new mode and calls the rebuild, which drops the old body and creates the other. The
 * widgets keep no review data of their own: they read and write the controller's observables, so
 * filters and loaded orders outlast a rebuild. The mode must be known before the first rebuild,
 * since that is what picks the body.
 */
#include "app/modules/treasury_review/treasury_review_view.h"

#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/screen_layout.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/treasury_review/treasury_review_controller.h"
#include "app/modules/treasury_review/widgets/treasury_filters.h"
#include "app/modules/treasury_review/widgets/treasury_narrow.h"
#include "app/modules/treasury_review/widgets/treasury_orders_model.h"
#include "app/modules/treasury_review/widgets/treasury_totals.h"
#include "platform/core/navigation/registry.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The content is stretched to the viewport's width and the sideways bar is off, so anything wider
// than the area is cut off, not reachable. The area takes ownership of the content.
QScrollArea* scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pos::whiteBackground(content);
    area->setWidget(content);
    return area;
}

} // namespace

TreasuryReviewView::TreasuryReviewView()
    : controller_(pos::Registry::find<TreasuryReviewController>()) {
    setObjectName(QStringLiteral("treasuryReviewView"));
    pos::whiteBackground(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new pos::CustomizedAppbar(true));
    // The returned mode is stored before the first rebuild() below reads it; later crossings come
    // through the callback.
    narrow_ = pos::followLayout(this, [this](bool narrow) {
        narrow_ = narrow;
        rebuild();
    });
    rebuild();
}

void TreasuryReviewView::rebuild() {
    // The old body is hidden at once but destroyed from the event loop, so a signal still being
    // handled inside it does not lose its sender.
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    // The old table goes with the old body. Only results(), reached through wideLayout(), sets the
    // pointer again, so it stays null when narrow.
    table_ = nullptr;
    body_ = narrow_ ? scrolling(new TreasuryNarrow(*controller_)) : wideLayout();
    body_->setObjectName(QStringLiteral("treasuryBody"));
    layout()->addWidget(body_);
    // The cast relies on the constructor having installed a QVBoxLayout. The stretch gives the
    // body the height the bar leaves.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(body_, 1);
    body_->show();
}

// Panel and results share the width 1 to 3 beside the fixed 32-pixel arrow; hiding the panel frees
// its share for the results.
QWidget* TreasuryReviewView::wideLayout() {
    auto& c = *controller_;
    auto* wide = new QWidget;
    auto* row = new QHBoxLayout(wide);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* panel = scrolling(new TreasuryFilters(c));
    panel->setObjectName(QStringLiteral("filterPanel"));
    // The filters keep the width they need, which the panel cannot scroll to; the results give
    // way, their table scrolling sideways.
    panel->setMinimumWidth(panel->widget()->minimumSizeHint().width() +
                           panel->verticalScrollBar()->sizeHint().width());
    auto* arrow = new QPushButton;
    arrow->setObjectName(QStringLiteral("filtersArrow"));
    arrow->setFlat(true);
    arrow->setFixedWidth(32);
    arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    arrow->setIconSize(QSize(24, 24));
    connect(arrow, &QPushButton::clicked, this, [&c] { c.changeFiltersVisibility(); });
    row->addWidget(panel, 1);
    row->addWidget(arrow);
    row->addWidget(results(), 3);
    // Back points towards the panel: the start of the line in a right-to-left screen.
    const auto showPanel = [&c, panel, arrow] {
        panel->setVisible(c.filtersVisible());
        arrow->setIcon(pos::materialIcon(c.filtersVisible() ? QStringLiteral("arrow_forward")
                                                            : QStringLiteral("arrow_back"),
                                         Qt::black));
    };
    pos::follow(c.filtersVisible, wide, showPanel);
    return wide;
}

// The list and the progress indicator are pages of one stack, so a load swaps the page and leaves
// the table and totals in existence.
QWidget* TreasuryReviewView::results() {
    auto& c = *controller_;
    table_ = treasuryOrdersTable(c);

    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(table_, 1);
    column->addWidget(new TreasuryTotals(c, true));

    auto* loading = new QWidget;
    auto* centre = new QVBoxLayout(loading);
    centre->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);

    auto* shown = new QStackedWidget;
    shown->setObjectName(QStringLiteral("treasuryResults"));
    shown->addWidget(list);
    shown->addWidget(loading);
    const auto showLoading = [&c, shown, loading, list] {
        shown->setCurrentWidget(c.isLoading() ? loading : list);
    };
    pos::follow(c.isLoading, shown, showLoading);
    return shown;
}
