#include "app/modules/login/login_view.h"
#include "app/modules/splash/splash_view.h"
#include "app/my_app.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/inspector/inspector.h"
#include "platform/ui/inspector/inspector_panel.h"
#include "platform/ui/route_host.h"
#include "support/core/flush.h"
#include "support/core/test_registry.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

namespace startup_test {

bool showsSignIn(const MyApp& app) {
    return qobject_cast<LoginView*>(app.routeHost()->currentPage()) != nullptr;
}

class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void cleanup() {
        app_.reset();
        pos::test::flushDeletes();
    }

    // The sign-in screen is built and painted in bundled faces of the weights it asks for, none
    // made up from another, while the faces it does not need wait; they follow once it has
    // painted. (Run first: a window painted earlier in the process has brought them already.)
    void signInPaintsBeforeTheOtherFaces() {
        const auto registered = [](const char* family) {
            return QFontDatabase::styles(QString::fromLatin1(family)).size();
        };
        const bool fresh = registered("Almarai") < 4;
        app_ =
            std::make_unique<MyApp>(QStringLiteral("POS"), QString(), &pos::test::overlayClock());
        QVERIFY(showsSignIn(*app_));
        if (fresh) {
            QCOMPARE(registered("Almarai"), 2);
            QCOMPARE(registered("Cairo"), 2);
        }
        const QList<QWidget*> widgets = app_->routeHost()->currentPage()->findChildren<QWidget*>();
        QVERIFY(!widgets.isEmpty());
        for (const QWidget* widget : widgets) {
            const QFontInfo shown(widget->font());
            const QByteArray name = widget->metaObject()->className();
            QVERIFY2(shown.family() == QLatin1String("Cairo") ||
                         shown.family() == QLatin1String("Almarai"),
                     name + " in " + shown.family().toUtf8());
            QVERIFY2(QFontDatabase::weight(shown.family(), shown.styleName()) ==
                         widget->font().weight(),
                     name + " in " + shown.styleName().toUtf8());
        }
        app_->show();
        QTRY_COMPARE(registered("Almarai"), 4);
        QCOMPARE(registered("Cairo"), 3);
    }

    void shell() {
        app_ =
            std::make_unique<MyApp>(QStringLiteral("POS"), QString(), &pos::test::overlayClock());
        QCOMPARE(app_->windowTitle(), QStringLiteral("Tendro - POS"));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(app_->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(QApplication::font().family(), QStringLiteral("cairo"));
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Cairo"));
        QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
        QCOMPARE(app_->inspector(), nullptr); // no password, no inspector
    }

    // Without a remembered sign-in the splash gives way to "/login", which is then alone: back
    // finds no splash under it.
    void splashLandsOnLogin() {
        app_ =
            std::make_unique<MyApp>(QStringLiteral("POS"), QString(), &pos::test::overlayClock());
        app_->show();
        auto& stack = pos::RouteStack::instance();
        QCOMPARE(stack.names(), QStringList{QStringLiteral("/login")});
        QVERIFY(showsSignIn(*app_));
        QVERIFY(!stack.back());
        pos::test::flushDeletes();
        QCOMPARE(app_->routeHost()->count(), 1);
        QVERIFY(showsSignIn(*app_));

        // Signing out starts over at the splash, which leads to "/login" again.
        QVERIFY(stack.push(QStringLiteral("/home")));
        stack.restart();
        pos::test::flushDeletes();
        QCOMPARE(stack.names(), QStringList{QStringLiteral("/login")});
        QCOMPARE(app_->routeHost()->count(), 1);
    }

    // A refused settings file is told on stderr as well as in the window, and the process ends
    // with a status that is not zero once the window is closed.
    void refusedSettingsEndWithAFailure() {
        const QString refusal = QStringLiteral("settings file \"x.ini\": apiBaseUrl must be https");
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(refusal));
        QString shown;
        QTimer::singleShot(0, [&shown] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* label = qobject_cast<QLabel*>(window); label && label->isVisible()) {
                    shown = label->text();
                    label->close();
                }
        });
        QVERIFY(MyApp::refuseToStart(refusal) != 0);
        QCOMPARE(shown, refusal);
    }

    void splashShowsTheLogo() {
        splashScreen splash;
        splash.show();
        const QPixmap logo = splash.findChild<QLabel*>(QStringLiteral("logo"))->pixmap();
        QVERIFY(!logo.isNull());
    }

    // A long press anywhere opens the password page; a short one does not; only the right
    // password opens the dashboard.
    void inspector() {
        app_ = std::make_unique<MyApp>(QStringLiteral("POS"), QStringLiteral("482913"),
                                       &pos::test::overlayClock());
        app_->show();
        pos::Inspector* inspector = app_->inspector();
        QVERIFY(inspector != nullptr);
        inspector->setHoldInterval(0);
        QWidget* target = app_->routeHost()->currentPage()->findChild<QLabel*>();

        QTest::mousePress(target, Qt::LeftButton);
        QTest::mouseRelease(target, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!inspector->isOpen());

        QTest::mousePress(target, Qt::LeftButton);
        QTRY_VERIFY(inspector->isOpen());
        QTest::mouseRelease(target, Qt::LeftButton);
        pos::InspectorPanel* panel = inspector->panel();
        QVERIFY(!panel->showsDashboard());
        QCOMPARE(panel->geometry(), app_->rect());

        auto* field = panel->findChild<QLineEdit*>(QStringLiteral("password"));
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QTest::keyClicks(field, QStringLiteral("111111"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!panel->showsDashboard());
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("error"))->isVisible());
        QVERIFY(field->text().isEmpty());

        QTest::keyClicks(field, QStringLiteral("482913"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(panel->showsDashboard());
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("empty"))->isVisible());
    }

private:
    std::unique_ptr<MyApp> app_;
};

POS_TEST(StartupTest)

} // namespace startup_test

#include "startup_test.moc"
#include "support/ui/overlays.h"
