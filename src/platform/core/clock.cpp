#include "platform/core/clock.h"

#include <QTimer>

namespace pos {
namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    void every(std::chrono::milliseconds period, QObject* context,
               std::function<void()> tick) override {
        auto* timer = new QTimer(context);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(period);
        QObject::connect(timer, &QTimer::timeout, context, std::move(tick));
        timer->start();
    }
};

} // namespace

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

} // namespace pos
