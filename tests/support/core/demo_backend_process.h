#pragma once

#include <QDateTime>
#include <QProcess>
#include <QUrl>

namespace pos::test {

// The moment the tests' demo back-end stands still at, so that the board it serves (its orders
// dated back from it, the scheduled ones forward) reads alike on every run.
QDateTime demoMoment();

// Runs the demo back-end executable on a free loopback port for the object's lifetime, its clock
// standing at demoMoment().
class DemoBackendProcess {
public:
    // The executable CTest names.
    DemoBackendProcess();
    ~DemoBackendProcess();
    DemoBackendProcess(const DemoBackendProcess&) = delete;
    DemoBackendProcess& operator=(const DemoBackendProcess&) = delete;

    // Empty when the back-end did not start.
    QUrl baseUrl() const { return baseUrl_; }
    // "127.0.0.1:port" of its real-time channels, as the realtimeHost setting names it.
    QString realtimeHost() const { return realtimeHost_; }

private:
    QByteArray readLine();

    QProcess process_;
    QUrl baseUrl_;
    QString realtimeHost_;
};

// Points the API at the back-end (until the installation settings are restored) and signs the
// owner in there.
void signInToDemo(const DemoBackendProcess& backend);

} // namespace pos::test
