/*
 * Shows the dining tables as a scrolling grid of equal tiles. The constructor builds the grid and
 * then follows the controller's list; a change of that list rebuilds the tiles, while a change of
 * window width only alters the number of columns.
 */
#include "app/modules/hall_tables/hall_tables_view.h"

#include "app/core/widgets/aspect_grid.h"
#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/narrow_follower.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/hall_tables/hall_tables_controller.h"
#include "app/modules/hall_tables/widgets/table_tile.h"
#include "platform/core/navigation/registry.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kHallWideColumns = 5;
constexpr int kHallNarrowColumns = 3;
// A tile is three times as wide as it is high.
constexpr qreal kTileRatio = 3;
constexpr int kGap = 10;

int columnsFor(bool narrow) {
    return narrow ? kHallNarrowColumns : kHallWideColumns;
}

} // namespace

HallTablesView::HallTablesView()
    : controller_(pos::Registry::find<HallTablesController>())
    , tiles_(new QWidget) {
    setObjectName(QStringLiteral("hallTablesView"));
    QVBoxLayout* column = pos::barScreen(this);
    // Built before the grid, whose first column count it supplies; its callback uses grid_, so it
    // must not run before the next statement has assigned it.
    narrow_ = new pos::NarrowFollower(
        this, [this](bool narrow) { grid_->setColumns(columnsFor(narrow)); });
    grid_ = new pos::AspectGrid(columnsFor(narrow_->isNarrow()), kTileRatio, kGap, tiles_);
    grid_->setContentsMargins(kGap, kGap, kGap, kGap);
    tiles_->setObjectName(QStringLiteral("hallTiles"));
    pos::whiteBackground(tiles_);
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    // Keeps the tiles' widget as wide as the viewport, so the columns share the visible width and
    // no sideways scrolling is needed.
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(tiles_);
    column->addWidget(scroller, 1);
    // Followed last, because showTables() fills grid_.
    pos::follow(controller_->tables, this, [this] { showTables(); });
}

void HallTablesView::showTables() {
    // The old tiles go first; otherwise each new list would be appended to the previous one.
    pos::clearLayout(grid_);
    for (const MasterData& table : controller_->tables())
        grid_->addWidget(new tableTile(table));
}
