#include "support/core/demo_backend_process.h"

#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "platform/core/installation_settings.h"
#include "support/core/await.h"
#include "support/core/test_paths.h"

#include <QTest>
#include <nlohmann/json.hpp>

namespace pos::test {

QDateTime demoMoment() {
    return QDateTime(QDate(2024, 5, 1), QTime(20, 0));
}

DemoBackendProcess::DemoBackendProcess() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(demoBackendProgram(),
                   {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--now"),
                    demoMoment().toString(Qt::ISODate)});
    // The first line names the address, the second the real-time channels.
    const QByteArray line = readLine();
    const qsizetype at = line.indexOf("http://");
    if (at >= 0)
        baseUrl_ = QUrl(QString::fromLatin1(line.mid(at)));
    const QByteArray realtime = readLine();
    if (realtime.startsWith("realtime on "))
        realtimeHost_ = QString::fromLatin1(realtime.mid(12));
}

QByteArray DemoBackendProcess::readLine() {
    const bool spoke = QTest::qWaitFor(
        [this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
        10000);
    return spoke ? process_.readLine().trimmed() : QByteArray();
}

DemoBackendProcess::~DemoBackendProcess() {
    process_.terminate();
    if (!process_.waitForFinished(5000))
        process_.kill();
    process_.waitForFinished(5000);
}

void signInToDemo(const DemoBackendProcess& backend) {
    auto settings = pos::installationSettings();
    settings.apiBaseUrl = backend.baseUrl();
    pos::setInstallationSettings(settings);
    ApiRequest::resetClients();
    const auto login = await(ApiRequest::postRequest(
        {{"email", "demo@tendro.example"}, {"password", "demo1234"}}, endPoints().login));
    ApiRequest::createSignedInClient(
        QString::fromStdString(login.data.root().toJson().at("token")));
}

} // namespace pos::test
