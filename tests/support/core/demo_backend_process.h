#pragma once

#include <QProcess>
#include <QUrl>

namespace pos::test {

// Runs the demo back-end executable on a free loopback port for the object's lifetime.
class DemoBackendProcess {
public:
    explicit DemoBackendProcess(const QString& executable);
    ~DemoBackendProcess();
    DemoBackendProcess(const DemoBackendProcess&) = delete;
    DemoBackendProcess& operator=(const DemoBackendProcess&) = delete;

    // Empty when the back-end did not start.
    QUrl baseUrl() const { return baseUrl_; }

private:
    QProcess process_;
    QUrl baseUrl_;
};

} // namespace pos::test
