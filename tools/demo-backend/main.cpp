#include "demo_routes.h"
#include "demo_state.h"
#include "handlers/demo_tables.h"
#include "http/http_server.h"
#include "realtime/pusher_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>

namespace {

nlohmann::json loadSeed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the seed data %s", qPrintable(path));
    const QByteArray text = file.readAll();
    nlohmann::json seed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!seed.is_object())
        qFatal("the seed data %s is not a JSON object", qPrintable(path));
    return seed;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("In-memory demo back-end on 127.0.0.1"));
    options.addHelpOption();
    options.addOption({QStringLiteral("port"),
                       QStringLiteral("Port to listen on (0: any free one)."),
                       QStringLiteral("port"), QStringLiteral("0")});
    options.addOption({QStringLiteral("realtime-port"),
                       QStringLiteral("Port of the real-time channels (0: any free one)."),
                       QStringLiteral("port"), QStringLiteral("0")});
    options.addOption({QStringLiteral("seed"), QStringLiteral("Seed data (JSON)."),
                       QStringLiteral("file"), QStringLiteral(":/demo/seed.json")});
    options.addOption({QStringLiteral("now"),
                       QStringLiteral("A moment the demo's clock stands still at "
                                      "(yyyy-MM-ddTHH:mm:ss), for runs that must read alike."),
                       QStringLiteral("moment")});
    options.process(app);
    std::optional<QDateTime> fixed;
    if (options.isSet(QStringLiteral("now"))) {
        fixed = QDateTime::fromString(options.value(QStringLiteral("now")), Qt::ISODate);
        if (!fixed->isValid())
            qFatal("--now needs a moment as yyyy-MM-ddTHH:mm:ss");
    }
    demo::startClock(fixed);

    nlohmann::json seed = loadSeed(options.value(QStringLiteral("seed")));
    demo::dateSeedOrders(seed);
    demo::addStockSeries(seed);
    DemoState state(std::move(seed));
    pos::PusherServer realtime;
    if (!realtime.listen(options.value(QStringLiteral("realtime-port")).toUShort()))
        qFatal("cannot listen for the real-time channels");
    state.setAnnouncer(
        [&realtime](const QString& channel, const QString& event, const nlohmann::json& data) {
            realtime.trigger(channel, event, QString::fromStdString(data.dump()));
        });
    pos::http::HttpServer server(
        [&state](const pos::http::HttpRequest& request, const pos::http::PendingReply& reply) {
            reply.send(routeDemoRequest(state, request));
        });
    if (!server.listen(QHostAddress::LocalHost, options.value(QStringLiteral("port")).toUShort()))
        qFatal("cannot listen: %s", qPrintable(server.errorString()));
    // The first lines of output tell the starter where to find us.
    std::printf("listening on http://127.0.0.1:%u/api/\n", unsigned(server.port()));
    std::printf("realtime on 127.0.0.1:%u\n", unsigned(realtime.port()));
    std::fflush(stdout);
    return app.exec();
}
