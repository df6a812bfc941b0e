#include "app/core/widgets/form_text_field.h"
#include "app/data/online/api_request.h"
#include "app/modules/new_order/widgets/close_shift.h"
#include "app/my_app.h"
#include "platform/ui/overlay.h"
#include "support/core/await.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"
#include "support/ui/demo_app.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace through_the_demo {

using pos::test::ScriptedReply;

// How many records the demo keeps under one of its own pages ("data" a list).
qsizetype recordsAt(const QString& path) {
    const pos::ApiReply reply = pos::test::await(ApiRequest::getRequest(path, nullptr, true));
    const std::optional<reading::Value> data = reply.data.root().member("data");
    return data && data->isArray() ? qsizetype(data->size()) : -1;
}

// The texts the top overlay shows, its buttons' captions included.
QStringList topTexts() {
    return pos::test::overlayTexts(pos::test::topOverlay()) +
           pos::test::overlayButtons(pos::test::topOverlay());
}

// The demo back-end behind a proxy that stores a record and then loses its reply: what the demo
// holds once the cashier, told the outcome is unknown, presses again and answers "رجوع".
class LostRepliesThroughTheDemoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::DemoApp> demo_;

    pos::test::FakeBackend& proxy() { return *demo_->world().proxy; }

private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }
    void init() {
        demo_ = std::make_unique<pos::test::DemoApp>(QSize(1400, 900), QStringLiteral("demo"),
                                                     pos::test::DemoRoute::throughProxy);
        QVERIFY(demo_->isReady());
    }
    void cleanup() {
        pos::test::closeOverlays();
        demo_.reset();
    }

    void closingTheShift() {
        const QString path = QStringLiteral("v1/vendor/pos/close-shift");
        const QString kept = QStringLiteral("demo/close-shifts");
        QCOMPARE(recordsAt(kept), 0);
        proxy().replyOnce("POST", path, ScriptedReply::storedThenDropped());
        openCloseShift();
        auto* shift = qobject_cast<CloseShift*>(pos::test::topOverlay()->content());
        QVERIFY(shift);
        QLineEdit* input = shift->findChild<pos::formTextField*>(QStringLiteral("inHand"))->input();
        QTest::keyClicks(input, QStringLiteral("500"));
        auto* save = shift->findChild<QPushButton*>(QStringLiteral("saveShift"));
        QTest::mouseClick(save, Qt::LeftButton);

        const QString unknown = QStringLiteral(
            "قد تكون الوردية قد أُغلقت. تحقق من ذلك لدى المسؤول قبل الإرسال مرة أخرى");
        QTRY_COMPARE(topTexts(), (QStringList{"لم يصل رد الخادم", unknown, "Okay"}));
        QVERIFY(pos::test::screenshotIfAsked(&demo_->app().window(), "close-shift-lost-reply"));
        QCOMPARE(recordsAt(kept), 1);
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("Okay")));
        QTRY_COMPARE(pos::test::topOverlay()->content(), shift);
        QCOMPARE(input->text(), QStringLiteral("500"));

        QTRY_VERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(topTexts(), (QStringList{"تنبيه!", unknown, "ارسال مرة أخرى", "رجوع"}));
        QVERIFY(pos::test::screenshotIfAsked(&demo_->app().window(), "close-shift-ask-first"));
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("رجوع")));
        QTRY_COMPARE(pos::test::topOverlay()->content(), shift);
        QCOMPARE(recordsAt(kept), 1);
        QCOMPARE(proxy().requestsTo(path).size(), size_t(1));
    }
};

} // namespace through_the_demo

using through_the_demo::LostRepliesThroughTheDemoTest;
POS_TEST(LostRepliesThroughTheDemoTest)
#include "through_the_demo_test.moc"
