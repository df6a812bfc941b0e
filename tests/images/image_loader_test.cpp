#include "app/data/online/api_request.h"
#include "platform/core/images/image_loader.h"
#include "support/core/await.h"
#include "support/core/board_orders.h"
#include "support/core/fake_backend.h"
#include "support/core/test_registry.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using pos::ImageLoader;
using pos::test::await;
using pos::test::FakeBackend;
using pos::test::ScriptedReply;

namespace {

ScriptedReply picture() {
    return {200, pos::test::pngBytes({6, 4}), "image/png"};
}

// Answers every connection with a redirect to `target`.
class Redirector : public QObject {
public:
    explicit Redirector(QByteArray target)
        : target_(std::move(target)) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                buffered_ += socket->readAll();
                if (!buffered_.contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 302 Found\r\nLocation: " + target_ +
                              "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/moved.png").arg(server_.serverPort());
    }

private:
    QByteArray target_;
    QByteArray buffered_;
    QTcpServer server_;
};

} // namespace

class ImageLoaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusesEveryOtherScheme_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd");
        QTest::newRow("resource") << QStringLiteral("qrc:/images/logo.png");
        QTest::newRow("data") << QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/p.png");
        QTest::newRow("relative") << QStringLiteral("storage/p.png");
        QTest::newRow("no host") << QStringLiteral("http:///p.png");
        QTest::newRow("empty") << QString();
    }
    void refusesEveryOtherScheme() {
        QFETCH(QString, address);
        QTemporaryDir cache;
        ImageLoader loader(cache.path());
        QVERIFY(await(loader.load(address)).isNull());
    }

    void loadsWithoutTheApiHeadersAndKeepsItOnDisk() {
        FakeBackend backend;
        backend.useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("secret"));
        backend.reply("GET", "storage/p.png", picture());
        const QString address = backend.baseUrl().resolved(QUrl("/storage/p.png")).toString();
        QTemporaryDir cache;
        {
            ImageLoader loader(cache.path());
            const QImage image = await(loader.load(address));
            QCOMPARE(image.size(), QSize(6, 4));
            QCOMPARE(backend.requests().size(), size_t(1));
            QVERIFY(!backend.last().hasHeader("Authorization"));
            QVERIFY(backend.last().header("Accept-Language") != QByteArray("ar"));
            QVERIFY(!await(loader.load(address)).isNull());
        }
        // A new loader over the same directory: the picture comes from the disk.
        ImageLoader later(cache.path());
        QCOMPARE(await(later.load(address)).size(), QSize(6, 4));
        QCOMPARE(backend.requests().size(), size_t(1));
        ApiRequest::dropSignedInClient();
    }

    void failuresGiveNoPicture() {
        FakeBackend backend;
        backend.reply("GET", "storage/text.png", {200, "not a picture", "image/png"});
        backend.reply("GET", "storage/gone.png", {404, pos::test::pngBytes({6, 4}), "image/png"});
        backend.dropConnection("GET", "storage/dropped.png");
        QTemporaryDir cache;
        ImageLoader loader(cache.path());
        for (const char* name : {"text.png", "gone.png", "dropped.png"}) {
            const QUrl url = backend.baseUrl().resolved(QUrl(QStringLiteral("/storage/") + name));
            QVERIFY2(await(loader.load(url.toString())).isNull(), name);
        }
    }

    void redirectsOnlyToTheWeb() {
        FakeBackend backend;
        backend.reply("GET", "storage/p.png", picture());
        QTemporaryDir cache;
        ImageLoader loader(cache.path());

        Redirector toFile("file:///etc/hostname");
        QVERIFY(await(loader.load(toFile.address())).isNull());

        Redirector toWeb(backend.baseUrl().resolved(QUrl("/storage/p.png")).toEncoded());
        QCOMPARE(await(loader.load(toWeb.address())).size(), QSize(6, 4));
    }
};

POS_TEST(ImageLoaderTest)

#include "image_loader_test.moc"
