#pragma once

// What the benchmark programs share: painting offscreen, the board's controller registered
// without its loads, the bare table they compare against, fresh child processes, and their main.
#include "app/modules/home/home_binding.h"
#include "app/modules/home/home_controller.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/json/value.h"
#include "platform/core/local_time_zone.h"
#include "platform/core/navigation/binding.h"
#include "platform/core/navigation/route_stack.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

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

// A reply of 1,000 list-form orders: copies of the fixture's first order, each with its own id and
// code, a quarter of them per status; with `oneStatusOnly`, only the "confirmed" quarter.
inline std::string ordersReply(bool oneStatusOnly = false) {
    QFile file(qEnvironmentVariable("POS_SOURCE_DIR") +
               QStringLiteral("/tests/models/fixtures/order_list.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    const nlohmann::json record = nlohmann::json::parse(file.readAll().toStdString())[0];
    const char* statuses[] = {"pending", "confirmed", "processing", "picked_up"};
    nlohmann::json array = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i) {
        if (oneStatusOnly && i % 4 != 1)
            continue;
        nlohmann::json copy = record;
        copy["id"] = 100000 + i;
        copy["order_code"] = 5000 + i;
        copy["order_status"] = statuses[i % 4];
        array.push_back(std::move(copy));
    }
    return array.dump();
}

// A reply of orders read into records as the board's data source reads them.
inline std::vector<OrderModel> readOrders(const std::string& bytes) {
    const reading::Document document = parsed(bytes);
    std::vector<OrderModel> orders;
    orders.reserve(document.root().size());
    for (const reading::Value element : document.root())
        orders.push_back(OrderModel::fromJson(element));
    return orders;
}

inline QString text(const nlohmann::json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

// What a program measured in a fresh process is asked to be: "--child KIND" among its
// arguments names the kind, else null.
inline const char* childKind(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--child") == 0)
            return argv[i + 1];
    }
    return nullptr;
}

// Starts this program again as "--child KIND" followed by `arguments`, offscreen, and returns
// the first line it prints, trimmed; `seconds` gets the time from the start to that line, so the
// child's exit is not counted.
inline QByteArray runChild(const char* kind, double* seconds = nullptr,
                           const QStringList& arguments = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--child"), QString::fromLatin1(kind)} + arguments);
    QByteArray said;
    while (!said.contains('\n') && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    if (seconds)
        *seconds = clock.nsecsElapsed() / 1e9;
    child.waitForFinished(30000);
    return said.trimmed();
}

// Calls `then` from the event loop once `window` has been painted into its backing store. The
// window itself may be covered by opaque children that take its paint, so the first paint of
// any widget in it counts: the whole window is painted in one pass, before `then` runs.
inline void whenPainted(QWidget& window, std::function<void()> then) {
    class FirstPaint : public QObject {
    public:
        FirstPaint(QWidget& window, std::function<void()> then)
            : QObject(&window)
            , window_(window)
            , then_(std::move(then)) {
            qApp->installEventFilter(this);
        }

        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && then_ && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() == &window_)
                QTimer::singleShot(0, &window_, std::exchange(then_, {}));
            return false;
        }

    private:
        QWidget& window_;
        std::function<void()> then_;
    };
    new FirstPaint(window, std::move(then));
}

} // namespace bench

// The benchmark program's main, with the application that widgets need, starting as the
// program's own main does.
#define BENCH_WIDGETS_MAIN()                                                                       \
    int main(int argc, char** argv) {                                                              \
        pos::readLocalTimeZoneOnce();                                                              \
        QApplication app(argc, argv);                                                              \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }

// The main of a benchmark program measured in fresh processes: started as "--child KIND" it is
// the child, `runChild(argc, argv, kind)`, with its own application; otherwise it runs the
// benchmarks, which start the children.
#define BENCH_CHILD_PROCESS_MAIN(runChild)                                                         \
    int main(int argc, char** argv) {                                                              \
        pos::readLocalTimeZoneOnce();                                                              \
        if (const char* kind = bench::childKind(argc, argv))                                       \
            return runChild(argc, argv, kind);                                                     \
        QCoreApplication app(argc, argv);                                                          \
        benchmark::Initialize(&argc, argv);                                                        \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                    \
            return 1;                                                                              \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
