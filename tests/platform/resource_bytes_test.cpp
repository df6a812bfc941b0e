#include "platform/core/resource_bytes.h"
#include "support/core/test_registry.h"

#include <QFile>
#include <QResource>
#include <QTest>

// The bundled font is one of pos_core's resources, stored as it is.
class ResourceBytesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(core_assets); }

    // The bytes are the resource's own, not a copy; changing them copies them first, so the
    // program's read-only copy stays as it was.
    void readsInPlaceAndCopiesOnChange() {
        const QString path = QStringLiteral(":/fonts/Cairo_400Regular.ttf");
        const QResource resource(path);
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        const QByteArray bytes = pos::resourceBytes(path);
        QCOMPARE(bytes.size(), qsizetype(resource.size()));
        QCOMPARE(static_cast<const void*>(bytes.constData()),
                 static_cast<const void*>(resource.data()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray read = file.readAll();
        QCOMPARE(bytes, read);

        QByteArray changed = bytes;
        changed[0] = char(~changed[0]);
        QVERIFY(changed != read);
        QCOMPARE(pos::resourceBytes(path), read);
    }

    void missingResourceIsEmpty() {
        QVERIFY(pos::resourceBytes(QStringLiteral(":/fonts/none.ttf")).isEmpty());
    }
};

POS_TEST(ResourceBytesTest)
#include "resource_bytes_test.moc"
