#pragma once

// The demo back-end started as its own process over the large seed, for the benchmarks that
// measure the client against a back-end holding a large shop. scripts/bench writes the seed and
// names it and the program in POS_LARGE_SEED and POS_DEMO_BACKEND.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace bench {

class DemoBackend {
public:
    DemoBackend() {
        const QString program = qEnvironmentVariable("POS_DEMO_BACKEND");
        const QString seed = qEnvironmentVariable("POS_LARGE_SEED");
        if (program.isEmpty() || seed.isEmpty())
            return;
        process_.start(program, {QStringLiteral("--seed"), seed});
        QByteArray said;
        while (!said.contains("realtime on ") || !said.endsWith('\n')) {
            if (!process_.waitForReadyRead(60000))
                return;
            said += process_.readAllStandardOutput();
        }
        for (const QByteArray& line : said.split('\n')) {
            if (line.startsWith("listening on "))
                api_ = QUrl(QString::fromLatin1(line.mid(13).trimmed()));
            if (line.startsWith("realtime on "))
                realtime_ = QString::fromLatin1(line.mid(12).trimmed());
        }
    }
    ~DemoBackend() {
        process_.kill();
        process_.waitForFinished(10000);
    }

    // Empty when the back-end could not be started: the benchmark says so and skips.
    QUrl api() const { return api_; }
    // "host:port" of its real-time channels.
    QString realtime() const { return realtime_; }
    static QString why() {
        return QStringLiteral("no demo back-end: run through scripts/bench, which starts it over "
                              "the large seed");
    }

private:
    QProcess process_;
    QUrl api_;
    QString realtime_;
};

} // namespace bench
