#pragma once

// What the benchmark programs share: painting offscreen, the board's controller registered
// without its loads, the bare table they compare against, fresh child processes, and their main.
#include "app/app_start.h"
#include "app/modules/home/home_binding.h"
#include "app/modules/home/home_controller.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/json/value.h"
#include "platform/core/local_time_zone.h"
#include "platform/core/navigation/binding.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/first_paint.h"
#include "run_benchmarks.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPixmap>
#include <QProcess>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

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

// The least table model there is, the yardstick of the screens' own models: rows of records,
// each cell the text `cell` makes of its record when the view asks for it, and nothing else.
template <typename Record> class RecordTableModel final : public QAbstractTableModel {
public:
    using Cell = QString (*)(const Record&, int column);

    RecordTableModel(int columns, Cell cell)
        : columns_(columns)
        , cell_(cell) {}

    void setRecords(std::vector<Record> records) {
        beginResetModel();
        records_ = std::move(records);
        endResetModel();
    }
    void appendRecords(const std::vector<Record>& more) {
        if (more.empty())
            return;
        beginInsertRows({}, int(records_.size()), int(records_.size() + more.size()) - 1);
        records_.insert(records_.end(), more.begin(), more.end());
        endInsertRows();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(records_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columns_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return cell_(records_[std::size_t(index.row())], index.column());
    }

private:
    int columns_;
    Cell cell_;
    std::vector<Record> records_;
};

// A plain table view over the least model, shown: the yardstick of the screens' tables.
template <typename Record> struct BareTable {
    BareTable(QSize size, int columns, typename RecordTableModel<Record>::Cell cell)
        : model(columns, cell) {
        table.setModel(&model);
        table.resize(size);
        table.show();
    }

    RecordTableModel<Record> model;
    QTableView table;
};

// Rows of texts made beforehand, for a bare table that only lays them out and paints them.
inline QString textCell(const QStringList& row, int column) {
    return row.value(column);
}
using TextTable = BareTable<QStringList>;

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

// Starts `program` with `arguments` and with `environment` added, and returns the first line it
// prints, trimmed; `seconds` gets the time from the start to that line, so the program's exit is
// not counted. The program is stopped then, or after `waitSeconds` without a line. It runs on the
// platform the benchmark was given (QT_QPA_PLATFORM=xcb with a DISPLAY measures on an X display),
// offscreen when none is named.
inline QByteArray runProgram(const QString& program, const QStringList& arguments,
                             double* seconds = nullptr, const QProcessEnvironment& environment = {},
                             int waitSeconds = 30) {
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    if (!all.contains(QStringLiteral("QT_QPA_PLATFORM")))
        all.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    all.insert(environment);
    QProcess child;
    child.setProcessEnvironment(all);
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    QByteArray said;
    while (!said.contains('\n') && child.waitForReadyRead(waitSeconds * 1000))
        said += child.readAllStandardOutput();
    if (seconds)
        *seconds = clock.nsecsElapsed() / 1e9;
    child.kill();
    child.waitForFinished(10000);
    return said.left(said.indexOf('\n')).trimmed();
}

// The least widget program, built beside the benchmarks.
inline QString bareWindowProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/bare-window");
}

// Types `code` into the window as a wedge scanner does, key after key, then Enter.
inline void typeAsWedge(QWindow* window, const QString& code) {
    for (const QChar c : code) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, c);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, c);
        QCoreApplication::sendEvent(window, &release);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(window, &enter);
}

// A moment of the machine's steady clock, in nanoseconds, comparable across threads.
inline qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The window thread's CPU time, which the pool's work does not count in.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The longest stretch the window thread's loop did not come round, by a timer that wants to run
// every millisecond: by the clock, and by the thread's own CPU time, which leaves out the time
// the system gave its core to another process.
class Watchdog {
public:
    struct Stretches {
        double byClock = 0;
        double busy = 0;
    };

    Watchdog() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        longest_ = {};
        clock_.start();
        last_ = 0;
        lastCpu_ = threadSeconds();
        timer_.start();
    }
    // In milliseconds.
    Stretches stop() {
        tick();
        timer_.stop();
        return longest_;
    }

private:
    void tick() {
        const qint64 now = clock_.nsecsElapsed();
        const double cpu = threadSeconds();
        longest_.byClock = std::max(longest_.byClock, double(now - last_) * 1e-6);
        longest_.busy = std::max(longest_.busy, (cpu - lastCpu_) * 1e3);
        last_ = now;
        lastCpu_ = cpu;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    double lastCpu_ = 0;
    Stretches longest_;
};

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace bench

// The benchmark program's main, with the application that widgets need, starting as the
// program's own main does.
#define BENCH_WIDGETS_MAIN()                                                                       \
    int main(int argc, char** argv) {                                                              \
        pos::readLocalTimeZoneOnce();                                                              \
        QApplication app(argc, argv);                                                              \
        pos::boundTheProcess();                                                                    \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }

// The main of a benchmark program that needs no widgets.
#define BENCH_CORE_MAIN()                                                                          \
    int main(int argc, char** argv) {                                                              \
        pos::readLocalTimeZoneOnce();                                                              \
        QCoreApplication app(argc, argv);                                                          \
        return bench::runBenchmarks(argc, argv);                                                   \
    }
