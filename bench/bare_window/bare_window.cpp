// The yardstick of start-up and memory: the least widget program there is, a window of the
// application's size that paints nothing of its own. It links Qt Widgets alone.
//
//   bare-window [--text] [--memory]
//
// Once its first paint has been handled it prints "painted" and exits; with --text the window
// shows one line of Arabic text (the least a window showing text costs: the font list and one
// face's glyphs); with --memory it waits for the steady state instead and prints "RSS HWM", the
// resident and the highest resident memory in kilobytes, as the benchmarks read every program.
#include "memory_reading.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class BareWindow final : public QWidget {
public:
    explicit BareWindow(bool memory)
        : memory_(memory) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (painted_)
            return;
        painted_ = true;
        QTimer::singleShot(memory_ ? bench::kSteadyMs : 0, this, [this] {
            if (memory_)
                std::printf("%lld %lld\n", bench::residentKilobytes(),
                            bench::statusKilobytes("VmHWM"));
            else
                std::puts("painted");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    bool memory_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    BareWindow window(arguments.contains(QStringLiteral("--memory")));
    window.resize(1280, 800);
    if (arguments.contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("تسجيل دخول"), &window))->move(40, 40);
    window.show();
    return QApplication::exec();
}
