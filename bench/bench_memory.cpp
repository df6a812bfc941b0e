// Resident memory of a fresh process: the wide board's body showing 1,000 orders at 1280x800,
// painted offscreen with the application's theme, beside a bare widget window of the same size
// (the yardstick) and a bare table view showing 1,000 rows of plain texts. Each measurement starts
// this executable again as the child ("--child board", "--child bare" or "--child table"), which
// prints its memory once its window has been painted and exits. The board's child reads the
// reply's bytes from a file the parent wrote, as they would arrive, so that building the fixture
// leaves nothing in its heap.
//
// "rss_MB" is VmRSS at that moment: what the process holds while it shows the screen, which is
// what the till lives with for hours, the heap the reply's reading freed but kept included.
// "peak_MB" is VmHWM, the most it held on the way there, shown beside it.
#include "app/models/order/order_model.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/widgets/home_desktop.h"
#include "app/my_app.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr QSize kMemoryWindow(1280, 800);
// As many as bench::ordersReply holds.
constexpr int kMemoryOrders = 1000;

// A "Vm...:" line of /proc/self/status, in kilobytes.
qint64 statusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Shows `window` and, once it is painted, prints "RSS PEAK" in kilobytes and ends the loop.
int printMemoryWhenPainted(QWidget& window) {
    window.resize(kMemoryWindow);
    window.show();
    bench::whenPainted(window, [] {
        // One more turn of the loop, for what the application does right after its first paint.
        QTimer::singleShot(0, [] {
            std::printf("%lld %lld\n", static_cast<long long>(statusKilobytes("VmRSS")),
                        static_cast<long long>(statusKilobytes("VmHWM")));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
    return QApplication::exec();
}

// The reply's bytes from the file named after "--reply".
std::string memoryReplyBytes(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--reply") == 0) {
            QFile file(QString::fromLocal8Bit(argv[i + 1]));
            if (file.open(QIODevice::ReadOnly))
                return file.readAll().toStdString();
        }
    }
    qFatal("the reply's file is missing");
}

int runMemoryChild(int argc, char** argv, const char* kind) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (std::strcmp(kind, "bare") == 0) {
        QWidget window;
        return printMemoryWhenPainted(window);
    }
    if (std::strcmp(kind, "table") == 0) {
        bench::BareTable bare(kMemoryWindow);
        bare.model.setColumnCount(10);
        for (int row = 0; row < kMemoryOrders; ++row) {
            QStringList texts;
            for (int column = 0; column < 10; ++column)
                texts << QStringLiteral("%1-%2").arg(5000 + row).arg(column);
            bench::appendTexts(bare.model, texts);
        }
        return printMemoryWhenPainted(bare.table);
    }
    MyApp::applyTheme();
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<bench::IdleBoard>(), {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    HomeController& home = *pos::Registry::find<HomeController>();
    home.isLoading.set(false);
    home.orders.set(bench::readOrders(memoryReplyBytes(argc, argv)));
    int code = 0;
    {
        HomeDesktop board(home);
        code = printMemoryWhenPainted(board);
    }
    stack.clear();
    return code;
}

// Starts a child per iteration and reports the medians of what they printed, in megabytes.
void measureChild(benchmark::State& state, const char* kind) {
    QTemporaryFile reply;
    if (!reply.open() || reply.write(QByteArray::fromStdString(bench::ordersReply())) < 0 ||
        !reply.flush()) {
        state.SkipWithError("cannot write the reply's file");
        return;
    }
    std::vector<double> resident;
    std::vector<double> peak;
    for (auto _ : state) {
        double seconds = 0;
        const QList<QByteArray> said =
            bench::runChild(kind, &seconds, {QStringLiteral("--reply"), reply.fileName()})
                .split(' ');
        if (said.size() != 2 || said[0].toLongLong() <= 0) {
            state.SkipWithError(("the child said: " + said.join(' ').toStdString()).c_str());
            return;
        }
        state.SetIterationTime(seconds);
        resident.push_back(said[0].toDouble() / 1024);
        peak.push_back(said[1].toDouble() / 1024);
    }
    const auto median = [](std::vector<double>& values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    state.counters["rss_MB"] = median(resident);
    state.counters["peak_MB"] = median(peak);
}

void BM_MemoryBareWindow(benchmark::State& state) {
    measureChild(state, "bare");
}

void BM_MemoryBareTable1000Rows(benchmark::State& state) {
    measureChild(state, "table");
}

void BM_MemoryBoard1000Orders(benchmark::State& state) {
    measureChild(state, "board");
}

BENCHMARK(BM_MemoryBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MemoryBareTable1000Rows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_MemoryBoard1000Orders)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCH_CHILD_PROCESS_MAIN(runMemoryChild)
