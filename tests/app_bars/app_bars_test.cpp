/*
 * Drives the application's bars as widgets: a test puts state into the home controller or resizes
 * the window, lets replaced widgets go, and then finds the bar's children by object name to read
 * text, geometry or presence. The wide bar comes from a BarFixture, whose window, route stack and
 * controller last as long as the test function's local. Changing the role or crossing the 700
 * width builds a new row, so flushDeletes() comes before the lookup, and processEvents() where
 * laid-out sizes are measured. Object names such as "menu", "count" and "userName" are therefore a
 * contract between the bar and these tests.
 */
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/main_menus.h"
#include "app/core/widgets/mobile_app_bar.h"
#include "app/services/auth/sign_out.h"
#include "bar_fixture.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "platform/ui/route_host.h"
#include "support/core/flush.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace pos::test;

namespace {

// The same instance BarFixture fills with the route table, so a push here acts on the fixture's
// "/home".
pos::RouteStack& stack() {
    return pos::RouteStack::instance();
}

QString shownText(const QWidget& bar, const char* name) {
    auto* label = bar.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// The owner signed in under that name, the bar redrawn.
void signInOwnerNamed(BarFixture& fixture, const QString& first, const QString& last) {
    // The name goes in after signIn(), which itself stores an empty ProfileModel for the owner; in
    // the other order that blank profile would overwrite the name.
    fixture.signIn(QStringLiteral("owner"), false);
    ProfileModel owner;
    owner.fName = first;
    owner.lName = last;
    fixture.home().vendorProfile.set(owner);
    flushDeletes();
}

} // namespace

// Qt Test runs the private slots as tests, feeding a slot from its namesake ending in _data, once
// per row. State does not pass from one to the next through members: a test that needs the wide
// bar builds its own fixture.
class AppBarsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function and data row, when the function's local fixture is already
    // gone, so deletions still pending do not reach the next test.
    void cleanup() { flushDeletes(); }

    void bellCount() {
        BarFixture fixture;
        fixture.signIn(QStringLiteral("owner"), false);
        // With no notified orders the bar has no count label at all, rather than one that says 0.
        QCOMPARE(shownText(fixture.bar(), "count"), QStringLiteral("<none>"));
        fixture.home().notifiedOrderIds.set({11, 12, 13});
        flushDeletes();
        QCOMPARE(shownText(fixture.bar(), "count"), QStringLiteral("3"));

        // The sheet opens with the count of that moment.
        auto* bell = fixture.bar().findChild<QToolButton*>(QStringLiteral("bell"));
        QTest::mouseClick(bell, Qt::LeftButton);
        QCOMPARE(showingOverlays().size(), 1);
        QCOMPARE(topOverlay()->kind(), pos::Overlay::Kind::bottomSheet);
        // The first text of the sheet is its title, which carries the same 3 that the three ids
        // gave the bell.
        QCOMPARE(overlayTexts(topOverlay()).value(0), QStringLiteral("الإشعارات (3)"));
    }

    // An announcement and a new name are written into the bar as it stands: a menu open at that
    // moment stays open. A new role builds the row anew.
    void openMenuOutlivesAnnouncements() {
        BarFixture fixture;
        fixture.signIn(QStringLiteral("supervisor"), false);
        QToolButton* first = fixture.bar().findChildren<QToolButton*>("menu").value(0);
        // A QPointer turns null when its object is destroyed, so the checks below can tell a menu
        // that was deleted with its row from one that is still there, without touching freed
        // memory.
        QPointer<QMenu> menu = first->menu();
        Q_EMIT menu->aboutToShow();
        menu->popup(first->mapToGlobal(QPoint(0, first->height())));
        QVERIFY(menu->isVisible());

        fixture.home().notifiedOrderIds.edit([](std::vector<qint64>& ids) { ids.push_back(31); });
        // Starts from a copy of the current profile so that the role stays supervisor and the name
        // is the one change; a profile without that role would test a rebuilt row instead. The
        // last name stays empty, which is why the expected text below ends in a blank.
        EmployeeProfileModel renamed = *fixture.home().employeeProfile();
        renamed.fName = QStringLiteral("هدى");
        fixture.home().employeeProfile.set(renamed);
        flushDeletes();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(shownText(fixture.bar(), "count"), QStringLiteral("1"));
        QCOMPARE(shownText(fixture.bar(), "userName"), QStringLiteral("هدى "));
        // No flush follows this: the count label has to be out of the bar's children as soon as
        // set() returns, with the menu still open.
        fixture.home().notifiedOrderIds.set({});
        QCOMPARE(shownText(fixture.bar(), "count"), QStringLiteral("<none>"));
        QVERIFY(menu && menu->isVisible());

        // signIn() flushes deletions before it returns, so the supervisor's row and its open menu
        // are already destroyed on the next line. The gear confirms the new row, since an admin
        // has one and a supervisor has none.
        fixture.signIn(QStringLiteral("admin"), false);
        QVERIFY(!menu);
        QVERIFY(fixture.bar().findChild<QToolButton*>(QStringLiteral("gear")));
    }

    // The numbers are those signIn() uses, 1 for the owner and 2 for an employee; 0 stands for a
    // user type not yet known. First and last name are joined by a blank, so an employee with no
    // last name is shown with a trailing one.
    void userName_data() {
        QTest::addColumn<int>("userType");
        QTest::addColumn<QString>("name");
        QTest::newRow("owner") << 1 << "سالم العلي";
        QTest::newRow("employee") << 2 << "منى ";
        QTest::newRow("profile not read") << 0 << "منى ";
    }

    // The employee's name is shown whenever the user is not the owner; a missing part is empty.
    void userName() {
        QFETCH(int, userType);
        QFETCH(QString, name);
        BarFixture fixture;
        ProfileModel owner;
        owner.fName = QStringLiteral("سالم");
        owner.lName = QStringLiteral("العلي");
        EmployeeProfileModel employee;
        employee.fName = QStringLiteral("منى");
        // Both profiles are filled in for all three rows, which leaves the user type as the sole
        // thing that decides whose name appears.
        fixture.home().vendorProfile.set(owner);
        fixture.home().employeeProfile.set(employee);
        fixture.home().userType.set(userType);
        flushDeletes();
        QCOMPARE(shownText(fixture.bar(), "userName"), name);
    }

    // A long name stays on one line inside the bar, ending in an ellipsis where there is no room.
    void longNameIsElided() {
        BarFixture fixture;
        signInOwnerNamed(fixture, QStringLiteral("عبد الرحمن محمد"),
                         QStringLiteral("السيد عبد العزيز الشربيني"));
        // 650 is under the 700 limit, so the resize also swaps the row: the flush removes the old
        // one and processEvents() lays out the new one before its label is looked up and measured.
        fixture.window().resize(650, 700);
        flushDeletes();
        QCoreApplication::processEvents();
        auto* name = fixture.bar().findChild<pos::TextLabel*>(QStringLiteral("userName"));
        QCOMPARE(name->overflow(), pos::TextOverflow::ellipsis);
        QVERIFY(!name->wordWrap());
        // The label's corner is mapped into the bar's coordinates, because its own position is
        // relative to its direct parent and could not be compared with the bar's rect.
        const QRect shown(name->mapTo(&fixture.bar(), QPoint()), name->size());
        QVERIFY2(fixture.bar().rect().contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(shown.x())
                                                                      .arg(shown.y())
                                                                      .arg(shown.width())
                                                                      .arg(shown.height())));
        // Proves that the name really was too long for its place; with a name that fits, the
        // checks above would hold without any eliding.
        QVERIFY(name->width() < name->sizeHint().width());
        const QString path = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (!path.isEmpty())
            QVERIFY(grabToPng(&fixture.bar(), path + QStringLiteral("/wide_bar_650.png")));
    }

    // The owner's full row is wider than 700, yet it never holds the window above the narrow
    // layouts' width: the bar clips its end instead.
    void leavesTheWindowNarrowable() {
        BarFixture fixture;
        fixture.signIn(QStringLiteral("owner"), false);
        QCoreApplication::processEvents(); // lays the new row out
        // Shows first that the row does need more than 700. Without this the next check could pass
        // just because the row happened to be narrow.
        QVERIFY(fixture.bar().minimumSizeHint().width() > 700);
        QVERIFY(fixture.window().minimumSizeHint().width() < 700);
    }

    // From the narrow width up, the owner's every menu title is whole and the version is one
    // line: the row tightens instead of squeezing them; wide enough, it is drawn in full.
    void menuTitlesStayWhole_data() {
        // The "full" column asks for the undiminished 14 point font. At 700 to 900 the font size
        // is left unchecked, as the row may shrink it there; 700 itself still gets the wide row.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("full");
        QTest::newRow("700") << 700 << false;
        QTest::newRow("720") << 720 << false;
        QTest::newRow("800") << 800 << false;
        QTest::newRow("900") << 900 << false;
        QTest::newRow("1400") << 1400 << true;
    }
    void menuTitlesStayWhole() {
        QFETCH(int, width);
        QFETCH(bool, full);
        BarFixture fixture;
        fixture.signIn(QStringLiteral("owner"), false);
        fixture.window().resize(width, 700);
        flushDeletes();
        QCoreApplication::processEvents();
        const QList<QToolButton*> menus =
            fixture.bar().findChildren<QToolButton*>(QStringLiteral("menu"));
        // The owner has five menus. The count also keeps the loop below from passing over an empty
        // list, as it would if the bar had switched to the narrow row.
        QCOMPARE(menus.size(), 5);
        for (QToolButton* menu : menus) {
            // A button at least as wide as its size hint has room for its whole caption. That
            // alone is not enough, since the bar can clip its end, so the next check asks that the
            // button also lies inside the bar.
            QVERIFY2(menu->width() >= menu->sizeHint().width(), qPrintable(menu->text()));
            const QRect shown(menu->mapTo(&fixture.bar(), QPoint()), menu->size());
            QVERIFY2(fixture.bar().rect().contains(shown), qPrintable(menu->text()));
            if (full)
                QCOMPARE(menu->font().pointSizeF(), 14.0);
        }
        auto* version = fixture.bar().findChild<QLabel*>(QStringLiteral("version"));
        QVERIFY(version && !version->wordWrap());
        QVERIFY(version->width() >= version->sizeHint().width());
    }

    // The fixture's window opens 1280 wide, so the first check sees the wide row. Under 700 the
    // version's label goes while the box named "versionBox" stays.
    void versionBelow700() {
        BarFixture fixture;
        QCOMPARE(shownText(fixture.bar(), "version"), QStringLiteral("#v.0.0.5"));
        fixture.window().resize(650, 700);
        flushDeletes();
        QCOMPARE(shownText(fixture.bar(), "version"), QStringLiteral("<none>"));
        QVERIFY(fixture.bar().findChild<QWidget*>(QStringLiteral("versionBox")));
    }

    // Below 700 the menus' captions have no room side by side: one face holds every menu the
    // wide row shows, each a submenu with the same items, and the row fits inside the bar.
    void narrowBarHoldsTheMenusInOne() {
        BarFixture fixture;
        fixture.signIn(QStringLiteral("owner"), false);
        // Taken before the resize, because menus() looks for buttons named "menu" and the narrow
        // row has none.
        const QStringList wide = fixture.menus();
        fixture.window().resize(650, 700);
        flushDeletes();
        QCoreApplication::processEvents();
        QVERIFY(fixture.bar().findChildren<QToolButton*>(QStringLiteral("menu")).isEmpty());
        auto* all = fixture.bar().findChild<QToolButton*>(QStringLiteral("allMenus"));
        QVERIFY(all);
        QCOMPARE(all->text(), QStringLiteral("القوائم"));
        QStringList narrow;
        for (QAction* entry : all->menu()->actions()) {
            QMenu* submenu = entry->menu();
            QVERIFY(submenu);
            // The submenus are not popped up here, so the signal that makes a menu decide its
            // items is sent by hand.
            Q_EMIT submenu->aboutToShow();
            QStringList items;
            for (const QAction* action : submenu->actions())
                items << action->text();
            // Built in the same "caption: item, item" form as BarFixture::menus(), so one
            // comparison covers the captions, the items and the order of both.
            narrow << entry->text() + QStringLiteral(": ") + items.join(QStringLiteral(", "));
        }
        QCOMPARE(narrow, wide);
        for (const char* name : {"allMenus", "bell", "gear"}) {
            auto* part = fixture.bar().findChild<QWidget*>(QLatin1String(name));
            QVERIFY(part);
            const QRect shown(part->mapTo(&fixture.bar(), QPoint()), part->size());
            QVERIFY2(fixture.bar().rect().contains(shown), name);
        }
    }

    // Every item of both modes, chosen once: a route opens with its argument, or a dialog shows.
    void everyItemOpens() {
        QStringList opened;
        // Both modes are needed to meet the expected list: the table items belong to the
        // restaurant, while the scheduled payments and product barcodes belong to the market.
        for (const bool market : {false, true}) {
            BarFixture fixture;
            fixture.signIn(QStringLiteral("owner"), market);
            opened << fixture.openEveryItem();
        }
        // A sample that covers the kinds of outcome: a dialog by its first text, and a route with
        // a key, a transaction type, a flag or no argument, which is written "-".
        const QStringList expected{
            QString::fromUtf8("اغلاق الوردية → dialog معاك كام في الدرج؟"),
            QString::fromUtf8("نقل الطاولات → dialog نقل الطاولات"),
            QString::fromUtf8("دمج طاولتان → dialog دمج طاولتان"),
            QString::fromUtf8("اسماء المخازن → /units store"),
            QString::fromUtf8("مواد المخزن → /products true"),
            QString::fromUtf8("رصيد افتتاحي → /inventory-transaction INIT"),
            QString::fromUtf8("اعادة تقييم المخزون → /inventory-transaction RECOUNCILE"),
            QString::fromUtf8("المنتجات → /products false"),
            QString::fromUtf8("الطاولات → /units dining_table"),
            QString::fromUtf8("عمال الأرضية → /units waiter"),
            QString::fromUtf8("أنواع العملاء → /units clientType"),
            QString::fromUtf8("كشف الدفعات → /scheduled-payments -"),
            QString::fromUtf8("باركود المنتجات → /products-barcode-init -"),
            QString::fromUtf8("ساعات الذروة → /peak-hours-report -"),
            QString::fromUtf8("تسجيل خروج → dialog تسجيل الخروج"),
        };
        for (const QString& item : expected)
            QVERIFY2(opened.contains(item), qPrintable(item + "\n" + opened.join('\n')));
        // openEveryItem() leaves the result empty when neither a route nor a dialog appeared, so
        // such an item ends right after the arrow.
        for (const QString& item : opened)
            QVERIFY2(!item.endsWith(QStringLiteral("→ ")), qPrintable(item));
    }

    // Calls signOut() directly rather than through a menu; the fixture is there for the overlay
    // layer in its window. Answering "no" has to close the question and leave no overlay behind.
    void signOutAsksFirst() {
        BarFixture fixture;
        signOut();
        QCOMPARE(overlayTexts(topOverlay()),
                 (QStringList{QStringLiteral("تسجيل الخروج"),
                              QStringLiteral("هل أنت متأكد من رغبتك في تسجيل الخروج؟")}));
        QCOMPARE(overlayButtons(topOverlay()), (QStringList{"نعم", "لا"}));
        QVERIFY(pressOverlayButton(topOverlay(), QStringLiteral("لا")));
        flushDeletes();
        QCOMPARE(showingOverlays().size(), 0);
    }

    // Screens above the board carry the wide bar, the sign-in screen none.
    void screensCarryTheBar() {
        BarFixture fixture;
        // Declared after the fixture, so it shows the "/home" already on the stack and is
        // destroyed before the fixture is.
        pos::RouteHost host(stack());
        QVERIFY(host.currentPage()->findChild<pos::CustomizedAppbar*>());
        QVERIFY(stack().push(QStringLiteral("/users")));
        QVERIFY(host.currentPage()->findChild<pos::CustomizedAppbar*>());
        // Above the board the bar offers the way back.
        QVERIFY(host.currentPage()->findChild<QToolButton*>(QStringLiteral("arrow_back")));
        QVERIFY(stack().push(QStringLiteral("/login")));
        QVERIFY(!host.currentPage()->findChild<pos::CustomizedAppbar*>());
        // The pages go while their host still exists; the fixture's destructor clears the stack
        // again later.
        stack().clear();
        flushDeletes();
    }

    // Needs no fixture: the bar is built without a window or a signed-in user. A pixmap that is
    // not null shows that the logo's picture was found and loaded.
    void mobileBar() {
        pos::MobileAppBar bar;
        QCOMPARE(bar.sizeHint().height(), 56);
        QVERIFY(!bar.findChild<QLabel*>(QStringLiteral("logo"))->pixmap().isNull());
        QVERIFY(bar.findChild<QToolButton*>(QStringLiteral("refresh")));
    }

    // The wide bar with its first menu open, for looking at.
    void screenshot() {
        const QString path = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (path.isEmpty())
            QSKIP("POS_SCREENSHOT_DIR names where the pictures go");
        // As the application shows it: right to left, a named owner.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        BarFixture fixture;
        signInOwnerNamed(fixture, QStringLiteral("سالم"), QStringLiteral("العلي"));
        QToolButton* first = fixture.bar().findChildren<QToolButton*>("menu").value(0);
        QMenu* menu = first->menu();
        // Sent before popup() because the position below uses the menu's size hint, which depends
        // on the items it holds.
        Q_EMIT menu->aboutToShow();
        // A right-to-left menu hangs from its button's right edge.
        menu->popup(
            first->mapToGlobal(QPoint(first->width() - menu->sizeHint().width(), first->height())));
        QCoreApplication::processEvents();
        // The menu is a window of its own and does not appear in a grab of the bar, so the two are
        // grabbed apart and joined into one picture.
        QPixmap barShot = fixture.bar().grab();
        QPixmap menuShot = menu->grab();
        QPixmap shot(barShot.width(), barShot.height() + menuShot.height());
        // A new pixmap starts with undefined contents, and the area beside the menu is never
        // painted over.
        shot.fill(Qt::white);
        QPainter painter(&shot);
        painter.drawPixmap(0, 0, barShot);
        // The menu is placed by its right edge, as on screen: with the button ending at x 1200 and
        // a menu 160 wide, it is drawn from 1040.
        const int rightEdge = first->mapTo(&fixture.bar(), QPoint(first->width(), 0)).x();
        painter.drawPixmap(rightEdge - menuShot.width(), barShot.height(), menuShot);
        painter.end();
        menu->close();
        // The direction belongs to the whole application, so it is put back before the checks
        // below, which leave the function at once when they fail.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(shot.save(path + QStringLiteral("/wide_bar_menu.png")));
        QVERIFY(grabToPng(&fixture.bar(), path + QStringLiteral("/wide_bar.png")));
    }
};

POS_TEST(AppBarsTest)

#include "app_bars_test.moc"
