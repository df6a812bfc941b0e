#pragma once

// What the benchmark programs share: painting offscreen, the board's controller registered
// without its loads, the bare table they compare against, and their main.
#include "app/modules/home/home_binding.h"
#include "app/modules/home/home_controller.h"
#include "platform/core/navigation/binding.h"

#include <QApplication>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace bench {

inline void paint(QWidget& widget) {
    QPixmap canvas(widget.size());
    widget.render(&canvas);
    benchmark::DoNotOptimize(canvas.cacheKey());
}

// The board's controller registered as its route does, without reading any profile.
class IdleBoard : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override {
        HomeBinding::registerBoard(registrar, false);
    }
};

// A plain table view over a plain item model, shown: the yardstick of the screens' tables.
struct BareTable {
    explicit BareTable(QSize size) {
        table.setModel(&model);
        table.resize(size);
        table.show();
    }

    QStandardItemModel model;
    QTableView table;
};

inline QString text(const nlohmann::json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

} // namespace bench

// The benchmark program's main, with the application that widgets need.
#define BENCH_WIDGETS_MAIN()                                                                       \
    int main(int argc, char** argv) {                                                              \
        QApplication app(argc, argv);                                                              \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
