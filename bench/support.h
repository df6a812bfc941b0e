#pragma once

// What the benchmark programs share: painting offscreen, the board's controller registered
// without its loads, the bare table they compare against, and their main.
#include "app/modules/home/home_binding.h"
#include "app/modules/home/home_controller.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/navigation/binding.h"
#include "platform/core/json/value.h"
#include "platform/core/navigation/route_stack.h"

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

// One row of plain items with these texts.
inline void appendTexts(QStandardItemModel& model, const QStringList& texts) {
    QList<QStandardItem*> items;
    for (const QString& text : texts)
        items << new QStandardItem(text);
    model.appendRow(items);
}

// JSON text decoded as the client decodes a reply.
inline reading::Document parsed(std::string_view text) {
    return *reading::Document::parse(text);
}

// A value the benchmark built, decoded as the client decodes a reply holding it.
inline reading::Document readable(const nlohmann::json& json) {
    return parsed(json.dump());
}

// The vendor's owner signed in with this configuration, on a page of its own that the caller
// clears (RouteStack::clear) when done.
inline void signInOwner(const char* config) {
    pos::RouteStack::instance().pushPage(
        {}, [](pos::Registrar& registrar) { registrar.lazyPut<SignedInState>(); });
    SignedInState& state = SignedInState::current();
    state.config = ConfigModel::fromJson(bench::parsed(config));
    state.vendorProfile.set(ProfileModel{});
    state.userType.set(userTypeOwner);
}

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
