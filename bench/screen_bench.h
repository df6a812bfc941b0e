#pragma once

// What the screen benchmarks share.
#include "app/modules/home/home_controller.h"
#include "platform/core/navigation/binding.h"

#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace bench {

// Paints the widget offscreen, as a frame of the window would.
inline void paint(QWidget& widget) {
    QPixmap canvas(widget.size());
    widget.render(&canvas);
    benchmark::DoNotOptimize(canvas.cacheKey());
}

// The board's controller registered as its route does, without reading any profile.
class IdleBoard : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override { registrar.lazyPut<HomeController>(); }
};

// A plain table view over plain items, shown: what a screen's table is measured against.
struct BareTable {
    explicit BareTable(QSize size) {
        table.setModel(&model);
        table.resize(size);
        table.show();
    }

    QStandardItemModel model;
    QTableView table;
};

} // namespace bench
