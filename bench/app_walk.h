#pragma once

// A walk through the whole application, as a cashier's clicks would come: steps run one after
// another from the event loop, each called at every turn of a short timer until it says it is
// done. The application is started as the program's main starts it, and signs in through the
// sign-in screen's controller.
#include "app/modules/home/home_controller.h"
#include "app/modules/login/login_controller.h"
#include "app/my_app.h"
#include "memory_reading.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QNetworkReply>
#include <QThreadPool>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace bench {

class AppWalk : public QObject {
public:
    using Step = std::function<bool()>;

    AppWalk() {
        timer_.callOnTimeout(this, [this] {
            if (!steps_.empty() && steps_.front()())
                steps_.pop_front();
        });
        timer_.start(2);
    }

    AppWalk& then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }

    // The main window, once the application has shown it.
    void shown(MyApp& window) { window_ = &window; }

    // Once the sign-in form shows, the owner types the e-mail and the password into it and signs
    // in without being remembered.
    AppWalk& signIn() {
        return then([this] {
            if (!window_ || topName() != QLatin1String("/login"))
                return false;
            const QList<QLineEdit*> fields =
                window_->routeHost()->currentPage()->findChildren<QLineEdit*>();
            if (fields.size() < 2)
                return false;
            type(*fields[0], QStringLiteral("demo@tendro.example"));
            type(*fields[1], QStringLiteral("demo1234"));
            LoginController& login = *pos::Registry::find<LoginController>();
            login.rememberMe.set(false);
            task_ = std::make_unique<QCoro::Task<>>(login.login());
            return true;
        });
    }

    // Until the board has shown its orders.
    AppWalk& boardLoaded() {
        return then([] {
            const HomeController* home = board();
            return home && !home->isLoading() && !home->orders().empty();
        });
    }

    // Until every request has ended and the pool is idle, for a few turns in a row.
    AppWalk& requestsEnded() {
        auto quiet = std::make_shared<int>(0);
        return then([quiet] {
            const bool idle = qApp->findChildren<QNetworkReply*>().isEmpty() &&
                              QThreadPool::globalInstance()->activeThreadCount() == 0;
            *quiet = idle ? *quiet + 1 : 0;
            return *quiet >= 3;
        });
    }

    // Idle for the steady state's while.
    AppWalk& settled() {
        auto until = std::make_shared<std::optional<QDeadlineTimer>>();
        return then([until] {
            if (!*until)
                until->emplace(kSteadyMs);
            return (*until)->hasExpired();
        });
    }

    // Starts the task once and waits for its end.
    AppWalk& awaited(std::function<QCoro::Task<>()> start) {
        return then([this, start = std::move(start)] {
            if (!task_ || task_->isReady()) {
                if (started_) {
                    started_ = false;
                    return true;
                }
                task_ = std::make_unique<QCoro::Task<>>(start());
                started_ = true;
            }
            return false;
        });
    }

    AppWalk& done(std::function<void()> last) {
        return then([last = std::move(last)] {
            last();
            QCoreApplication::quit();
            return true;
        });
    }

    static QString topName() {
        const auto* top = pos::RouteStack::instance().top();
        return top ? top->name() : QString();
    }
    static HomeController* board() {
        return topName() == QLatin1String("/home") ? pos::Registry::tryFind<HomeController>()
                                                   : nullptr;
    }

private:
    // As a keyboard types it.
    static void type(QLineEdit& field, const QString& text) {
        field.setFocus();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&field, &press);
        }
    }

    MyApp* window_ = nullptr;
    QTimer timer_;
    std::deque<Step> steps_;
    std::unique_ptr<QCoro::Task<>> task_;
    bool started_ = false;
};

} // namespace bench
