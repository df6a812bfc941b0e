#include "app/core/widgets/form_text_field.h"
#include "app/data/online/api_request.h"
#include "app/modules/login/login_view.h"
#include "app/my_app.h"
#include "app/services/auth/sign_out.h"
#include "platform/core/installation_settings.h"
#include "platform/core/key_value_store.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "platform/ui/route_host.h"
#include "support/core/await.h"
#include "support/core/board_paths.h"
#include "support/core/demo_backend_process.h"
#include "support/core/fake_backend.h"
#include "support/core/flush.h"
#include "support/core/memory_credential_store.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"
#include "support/ui/typing.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

using pos::test::ScriptedReply;

namespace {

const QString kLoginPath = QStringLiteral("v1/auth/vendor/login");
const QString kRefused = QStringLiteral("تأكد من بيانات تسجيل الدخول ");

// The sign-in requests alone: the board that opens reads its profile on its own.
std::vector<pos::test::RecordedRequest> logins(const pos::test::FakeBackend& backend) {
    std::vector<pos::test::RecordedRequest> sent;
    for (const auto& request : backend.requests())
        if (request.path == kLoginPath)
            sent.push_back(request);
    return sent;
}

// The logo is green with a white letter: above the letter, the painted cover is the logo's green.
bool showsTheLogo(LoginView& view) {
    auto* cover = view.findChild<QWidget*>(QStringLiteral("logo"));
    if (!cover || !cover->isVisible())
        return false;
    const QImage painted = cover->grab().toImage();
    const QColor above = painted.pixelColor(painted.width() / 2, painted.height() / 16);
    return above.green() > above.red() + 40 && above.green() > above.blue() + 40;
}

QStringList routes() {
    return pos::RouteStack::instance().names();
}

ScriptedReply token(int delayMs = 0) {
    ScriptedReply reply{200, R"({"token":"tok"})"};
    reply.delayMs = delayMs;
    return reply;
}

} // namespace

class SignInScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void init() {
        backend_ = std::make_unique<pos::test::FakeBackend>();
        backend_->useAsApi();
        // The board a sign-in opens reads its account and its lists, and alerts when it cannot:
        // served, so that no alert of the board's comes in while a test looks at the sign-in's.
        backend_->reply("GET", board_paths::kProfile, 200,
                        R"({"data": {"id": 1, "f_name": "Owner"}})");
        backend_->reply("GET", board_paths::kConfig, 200, board_paths::kRestaurant);
        for (const QString& list :
             {board_paths::kOrders, board_paths::kMasterData, board_paths::kDeliveryMen})
            backend_->reply("GET", list, 200, "[]");
        keyValues_ = std::make_unique<pos::test::ScopedKeyValueStore>();
        credentials_ = std::make_unique<pos::test::ScopedCredentialStore>();
    }

    void cleanup() {
        app_.reset();
        pos::test::flushDeletes();
        credentials_.reset();
        keyValues_.reset();
        backend_.reset();
    }

    // Types and clicks through the screen: the empty form stays here, the eye keeps the text,
    // the button waits for its request, and the board opens above the sign-in screen.
    void signsInThroughTheScreen() {
        LoginView& view = start();
        QTest::mouseClick(view.signInButton(), Qt::LeftButton);
        QCOMPARE(view.emailField()->errorText(), QStringLiteral("مطلوب"));
        QCOMPARE(view.passwordField()->errorText(), QStringLiteral("مطلوب"));
        QVERIFY(backend_->requests().empty());

        pos::test::typeText(view.emailField()->input(), QStringLiteral("owner@shop.example"));
        pos::test::typeText(view.passwordField()->input(), QStringLiteral("كلمة-سر"));
        QLineEdit* password = view.passwordField()->input();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QTest::mouseClick(view.eyeButton(), Qt::LeftButton);
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QTest::mouseClick(view.eyeButton(), Qt::LeftButton);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(password->text(), QStringLiteral("كلمة-سر"));
        QTest::mouseClick(view.rememberBox(), Qt::LeftButton);
        QVERIFY(view.rememberBox()->isChecked());

        backend_->reply("POST", kLoginPath, token(30));
        QTest::mouseClick(view.signInButton(), Qt::LeftButton);
        QVERIFY(!view.signInButton()->isEnabled());
        QTRY_COMPARE(routes(), (QStringList{"/login", "/home"}));
        QCOMPARE(logins(*backend_).size(), size_t(1));
        QCOMPARE(logins(*backend_).back().parts[1].value, QStringLiteral("كلمة-سر"));
        QTRY_COMPARE(credentials_->store().entries.value(QStringLiteral("password")),
                     QStringLiteral("كلمة-سر"));
    }

    // Enter in the password field signs in as the button does; a second Enter while the request
    // runs sends nothing more.
    void enterSignsInOnce() {
        LoginView& view = start();
        pos::test::typeText(view.emailField()->input(), QStringLiteral("owner@shop.example"));
        pos::test::typeText(view.passwordField()->input(), QStringLiteral("secret"));
        backend_->reply("POST", kLoginPath, token(200));
        QTest::keyClick(view.passwordField()->input(), Qt::Key_Return);
        QTest::keyClick(view.passwordField()->input(), Qt::Key_Return);
        QVERIFY(!view.signInButton()->isEnabled());
        QTRY_COMPARE(routes(), (QStringList{"/login", "/home"}));
        QCOMPARE(logins(*backend_).size(), size_t(1));
    }

    // A refusal is the alert of the error kind: "Error", the message with its trailing blank,
    // and "Okay" alone; the screen keeps what was typed.
    void refusalAlert() {
        LoginView& view = start();
        backend_->reply("POST", kLoginPath, 401, R"({"errors":[{"code":"auth-001"}]})");
        pos::test::typeText(view.emailField()->input(), QStringLiteral("a@b.c"));
        pos::test::typeText(view.passwordField()->input(), QStringLiteral("wrong"));
        QTest::mouseClick(view.signInButton(), Qt::LeftButton);
        QTRY_VERIFY(pos::test::topOverlay() != nullptr);
        pos::Overlay* alert = pos::test::topOverlay();
        QCOMPARE(pos::test::overlayTexts(alert), (QStringList{"Error", kRefused}));
        QCOMPARE(pos::test::overlayButtons(alert), QStringList{"Okay"});
        QVERIFY(pos::test::pressOverlayButton(alert, QStringLiteral("Okay")));
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
        QCOMPARE(routes(), QStringList{"/login"});
        QCOMPARE(view.emailField()->text(), QStringLiteral("a@b.c"));
        QVERIFY(view.signInButton()->isEnabled());
    }

    // With the back-end unreachable the cashier sees one alert naming the cause in Arabic, its
    // text whole on its card, wide or narrow.
    void offlineShowsOneArabicAlert() {
        pos::test::useUnreachableApi();
        LoginView& view = start();
        pos::test::typeText(view.emailField()->input(), QStringLiteral("a@b.c"));
        pos::test::typeText(view.passwordField()->input(), QStringLiteral("x"));
        QTest::mouseClick(view.signInButton(), Qt::LeftButton);
        QTRY_VERIFY(view.signInButton()->isEnabled());
        QCOMPARE(pos::test::showingOverlays().size(), 1);
        pos::Overlay* alert = pos::test::topOverlay();
        QCOMPARE(pos::test::overlayTexts(alert),
                 (QStringList{"Error", "تعذر الاتصال بالخادم، تحقق من الشبكة"}));
        const QString path = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        for (const QSize size : {QSize(1400, 900), QSize(650, 900)}) {
            app_->resize(size);
            QCoreApplication::processEvents();
            const QWidget* text = alert->findChild<QWidget*>(QStringLiteral("message"));
            QVERIFY(text->height() >= text->heightForWidth(text->width()));
            if (!path.isEmpty())
                QVERIFY(pos::test::grabToPng(
                    app_.get(),
                    path + QStringLiteral("/sign_in_offline_%1.png").arg(size.width())));
        }
        QVERIFY(pos::test::pressOverlayButton(alert, QStringLiteral("Okay")));
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
        QCOMPARE(routes(), QStringList{"/login"});
    }

    // The run command's path: the demo owner signs in on the screen and lands on the board.
    void signsInTheDemoOwner() {
        pos::test::DemoBackendProcess demo;
        QVERIFY(demo.baseUrl().isValid());
        auto settings = pos::installationSettings();
        settings.apiBaseUrl = demo.baseUrl();
        pos::setInstallationSettings(settings);
        ApiRequest::resetClients();

        LoginView& view = start();
        pos::test::typeText(view.emailField()->input(), QStringLiteral("demo@tendro.example"));
        pos::test::typeText(view.passwordField()->input(), QStringLiteral("demo1234"));
        QTest::mouseClick(view.signInButton(), Qt::LeftButton);
        QTRY_COMPARE(routes(), (QStringList{"/login", "/home"}));
        QVERIFY(pos::test::showingOverlays().isEmpty());
        app_.reset();
        ApiRequest::resetClients();
    }

    void wideAndNarrow() {
        LoginView& view = start();
        app_->resize(699, 700);
        QVERIFY(!view.showsLogo());
        app_->resize(700, 700);
        QVERIFY(view.showsLogo());
    }

    void screenshot() {
        const QString path = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (path.isEmpty())
            QSKIP("POS_SCREENSHOT_DIR names where the picture goes");
        LoginView& view = start();
        pos::test::typeText(view.emailField()->input(), QStringLiteral("owner@shop.example"));
        QCoreApplication::processEvents(); // the layout settles once the window is shown
        QVERIFY(pos::test::grabToPng(app_.get(), path + QStringLiteral("/sign_in_wide.png")));
    }

    void startsWithTheRememberedPair_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("landsOn");
        QTest::newRow("accepted") << 200 << QStringList{"/home"};
        QTest::newRow("refused") << 401 << QStringList{"/login"};
    }

    // An accepted pair opens the board alone; a refused one the sign-in screen, silently.
    void startsWithTheRememberedPair() {
        QFETCH(int, status);
        QFETCH(QStringList, landsOn);
        pos::keyValueStore().setValue(pos::KeyValueStore::email, QStringLiteral("me@x.y"));
        credentials_->store().entries.insert(QStringLiteral("password"), QStringLiteral("pw"));
        backend_->reply("POST", kLoginPath, status,
                        status == 200 ? R"({"token":"t"})" : R"({"errors":[]})");
        launch();
        QTRY_COMPARE(routes(), landsOn);
        QVERIFY(pos::test::showingOverlays().isEmpty());
        QCOMPARE(logins(*backend_).size(), size_t(1));
    }

    // Sign-out asks first: "لا" changes nothing, "نعم" returns to the sign-in screen alone.
    void signOutAsksFirst() {
        pos::keyValueStore().setValue(pos::KeyValueStore::email, QStringLiteral("me@x.y"));
        credentials_->store().entries.insert(QStringLiteral("password"), QStringLiteral("pw"));
        backend_->reply("POST", kLoginPath, token());
        launch();
        QTRY_COMPARE(routes(), QStringList{"/home"});

        signOut();
        pos::Overlay* asked = pos::test::topOverlay();
        QVERIFY(asked != nullptr);
        QCOMPARE(pos::test::overlayTexts(asked),
                 (QStringList{"تسجيل الخروج", "هل أنت متأكد من رغبتك في تسجيل الخروج؟"}));
        QCOMPARE(pos::test::overlayButtons(asked), (QStringList{"نعم", "لا"}));
        QVERIFY(pos::test::pressOverlayButton(asked, QStringLiteral("لا")));
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
        QCOMPARE(routes(), QStringList{"/home"});
        QVERIFY(ApiRequest::hasSignedInClient());

        signOut();
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        QTRY_COMPARE(routes(), QStringList{"/login"});
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
        QVERIFY(!ApiRequest::hasSignedInClient());
        QVERIFY(credentials_->store().entries.isEmpty());
        QCOMPARE(pos::keyValueStore().value(pos::KeyValueStore::email), std::nullopt);
        QCOMPARE(logins(*backend_).size(), size_t(1)); // the new splash had nothing to try
        QVERIFY(!pos::RouteStack::instance().back());
    }

    // The logo shows each time a sign-in screen does: at the start, when the screen comes back
    // from under the board (which it lets go of its picture for), and on the screen after a
    // sign-out.
    void theLogoShowsEachTime() {
        LoginView& view = start();
        QVERIFY(showsTheLogo(view));
        pos::test::typeText(view.emailField()->input(), QStringLiteral("owner@shop.example"));
        pos::test::typeText(view.passwordField()->input(), QStringLiteral("pw"));
        backend_->reply("POST", kLoginPath, token());
        QTest::mouseClick(view.signInButton(), Qt::LeftButton);
        QTRY_COMPARE(routes(), (QStringList{"/login", "/home"}));
        QVERIFY(pos::RouteStack::instance().back());
        pos::test::flushDeletes();
        QVERIFY(showsTheLogo(view));

        pos::RouteStack::instance().restart();
        QTRY_COMPARE(routes(), QStringList{"/login"});
        auto* next = qobject_cast<LoginView*>(app_->routeHost()->currentPage());
        QVERIFY(next != nullptr);
        QVERIFY(showsTheLogo(*next));
    }

    // The screen goes while its request runs; the late reply then finds nobody to answer.
    void leaveWhileInFlight() {
        LoginView& view = start();
        backend_->reply("POST", kLoginPath, token(30));
        pos::test::typeText(view.emailField()->input(), QStringLiteral("a@b.c"));
        pos::test::typeText(view.passwordField()->input(), QStringLiteral("pw"));
        QTest::mouseClick(view.signInButton(), Qt::LeftButton);
        QCOMPARE(backend_->waitForRequests(1), true);
        pos::RouteStack::instance().clearAndPush(QStringLiteral("/kitchen"));
        pos::test::flushDeletes();

        // A later, slower reply: by the time it is in, the sign-in reply has been handled.
        ScriptedReply later{200, "{}"};
        later.delayMs = 90;
        backend_->reply("GET", QStringLiteral("v1/later"), later);
        pos::test::await(ApiRequest::getRequest(QStringLiteral("v1/later")));
        QCOMPARE(routes(), QStringList{"/kitchen"});
        QVERIFY(!ApiRequest::hasSignedInClient());
        QVERIFY(pos::test::showingOverlays().isEmpty());
    }

private:
    void launch() {
        app_ =
            std::make_unique<MyApp>(QStringLiteral("POS"), QString(), &pos::test::overlayClock());
        app_->resize(1280, 800);
        app_->show();
    }

    LoginView& start() {
        launch();
        [&] { QTRY_COMPARE(routes(), QStringList{"/login"}); }();
        auto* view = qobject_cast<LoginView*>(app_->routeHost()->currentPage());
        if (!view)
            qFatal("the sign-in screen is not showing");
        return *view;
    }

    std::unique_ptr<pos::test::FakeBackend> backend_;
    std::unique_ptr<pos::test::ScopedKeyValueStore> keyValues_;
    std::unique_ptr<pos::test::ScopedCredentialStore> credentials_;
    std::unique_ptr<MyApp> app_;
};

POS_TEST(SignInScreenTest)
#include "sign_in_screen_test.moc"
