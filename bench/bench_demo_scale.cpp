// The demo back-end over the large seed (20,000 market products, 1,000 orders), asked over
// loopback as the client asks it: the product picker's category choice and text searches (one
// that walks every product and finds none), a barcode lookup of the last product, and the board's
// 1,000 orders. Timed from the request to the whole reply received.
#include "demo_backend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Signs in once, in the constructor, and keeps the token that `get` sends with each later request,
// so the timed loops in `ask` never include the sign-in. A failed start or sign-in isn't thrown:
// the token stays empty, `ready` turns false and `ask` skips the benchmark.
class SignedInDemo {
public:
    SignedInDemo() {
        if (backend_.api().isEmpty())
            return;
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto& [name, value] :
             {std::pair{"email", "demo@tendro.example"}, std::pair{"password", "demo1234"}}) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name)));
            part.setBody(value);
            form->append(part);
        }
        QNetworkRequest request(
            backend_.api().resolved(QUrl(QStringLiteral("v1/auth/vendor/login"))));
        std::unique_ptr<QNetworkReply> reply(network_.post(request, form));
        // The post reads the form while it is being sent, so the form must live as long as the
        // reply; as its child it is deleted with it.
        form->setParent(reply.get());
        const QByteArray body = finished(*reply);
        const auto at = body.indexOf("\"token\":\"");
        // The marker is 9 characters long, so the token runs from `at + 9` to the next quote. In
        // `{"token":"abc"}` the marker is at 1, the value starts at 10, the closing quote is at
        // 13, and 13 - 1 - 9 = 3 characters are taken.
        if (at >= 0)
            token_ = body.mid(at + 9, body.indexOf('"', at + 9) - at - 9);
    }

    bool ready() const { return !token_.isEmpty(); }

    // The reply's body to a signed-in GET of `path` with `query`.
    QByteArray get(const QString& path, const QUrlQuery& query = {}) {
        QUrl url = backend_.api().resolved(QUrl(path));
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setRawHeader("Authorization", "Bearer " + token_);
        request.setRawHeader("Accept", "application/json");
        // Owned here, since the manager would otherwise keep each reply as its child and a long
        // run would pile them up.
        std::unique_ptr<QNetworkReply> reply(network_.get(request));
        return finished(*reply);
    }

private:
    // Blocks in a local event loop until the reply ends. The check comes first because a reply
    // that has already finished won't signal again, and the loop would never quit. A failed
    // request finishes too, so callers must judge the body.
    static QByteArray finished(QNetworkReply& reply) {
        if (!reply.isFinished()) {
            QEventLoop loop;
            QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return reply.readAll();
    }

    // Declared first, so destroyed last: the network manager goes before the back-end it talks to.
    bench::DemoBackend backend_;
    QNetworkAccessManager network_;
    QByteArray token_;
};

// Started by main, before the benchmarks and gone before the application.
SignedInDemo* signedInDemo = nullptr;

// Valid only while `signedIn` in `main` lives.
SignedInDemo& demo() {
    return *signedInDemo;
}

QUrlQuery pickerQuery(const QString& key) {
    QUrlQuery query;
    if (!key.isEmpty())
        query.addQueryItem(QStringLiteral("key"), key);
    query.addQueryItem(QStringLiteral("restaurant_id"), QStringLiteral("2"));
    query.addQueryItem(QStringLiteral("status"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("page"), QStringLiteral("1"));
    return query;
}

// A reply shorter than `atLeast` ends the run with its first 200 bytes as the error, so a brief
// error body isn't timed as a quick answer.
void ask(benchmark::State& state, const QString& path, const QUrlQuery& query,
         std::size_t atLeast) {
    if (!demo().ready()) {
        state.SkipWithError(bench::DemoBackend::why().toStdString().c_str());
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray body = demo().get(path, query);
        bytes = std::size_t(body.size());
        if (bytes < atLeast) {
            state.SkipWithError(("too short a reply: " + body.left(200).toStdString()).c_str());
            return;
        }
    }
    state.counters["reply_bytes"] = double(bytes);
}

void BM_DemoPickerCategory(benchmark::State& state) {
    ask(state, QStringLiteral("v1/vendor/product/products/110"), pickerQuery({}), 1000);
}

void BM_DemoPickerSearch(benchmark::State& state) {
    ask(state, QStringLiteral("v1/vendor/product/products/0"),
        pickerQuery(QStringLiteral("شامبو الصفا")), 1000);
}

// Nothing matches: every product is read.
void BM_DemoPickerSearchFindingNone(benchmark::State& state) {
    // The floor is 2 bytes because an empty list, `[]`, is a right answer here.
    ask(state, QStringLiteral("v1/vendor/product/products/0"),
        pickerQuery(QStringLiteral("لا يوجد")), 2);
}

void BM_DemoBarcodeLastProduct(benchmark::State& state) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("barcode"), QStringLiteral("6225000019999"));
    query.addQueryItem(QStringLiteral("restaurant_id"), QStringLiteral("2"));
    ask(state, QStringLiteral("v1/categories/barcode-product"), query, 200);
}

void BM_DemoBoardOrders(benchmark::State& state) {
    // The floor comes to 1,000 bytes an order on average.
    ask(state, QStringLiteral("v1/vendor/all-orders"), {}, 1000000);
}

} // namespace

// Wall-clock time, because the thread mostly sleeps while it waits for the reply and its CPU time
// would leave that out.
BENCHMARK(BM_DemoPickerCategory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DemoPickerSearch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DemoPickerSearchFindingNone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DemoBarcodeLastProduct)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DemoBoardOrders)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Checked before the back-end is started, so a mistyped flag ends the program at once.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SignedInDemo signedIn;
    signedInDemo = &signedIn;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
