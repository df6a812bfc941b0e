#include "support/core/demo_backend_process.h"

#include <QTest>

namespace pos::test {

DemoBackendProcess::DemoBackendProcess(const QString& executable) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(executable, {QStringLiteral("--port"), QStringLiteral("0")});
    // The first line names the address.
    const bool spoke = QTest::qWaitFor(
        [this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
        10000);
    if (!spoke)
        return;
    const QByteArray line = process_.readLine().trimmed();
    const qsizetype at = line.indexOf("http://");
    if (at >= 0)
        baseUrl_ = QUrl(QString::fromLatin1(line.mid(at)));
}

DemoBackendProcess::~DemoBackendProcess() {
    process_.terminate();
    if (!process_.waitForFinished(5000))
        process_.kill();
    process_.waitForFinished(5000);
}

} // namespace pos::test
