#include "app/core/functions/permissions.h"
#include "platform/core/navigation/route_argument.h"
#include "support/core/signed_in_fixture.h"
#include "support/core/test_registry.h"

#include <QTest>

namespace {

const char* const restaurant = R"({"is_restaurant": 1})";
const char* const market = R"({"is_restaurant": 0})";
const char* const noFlag = R"({"name": "x"})";
// A flag the back-end holds as 0/1 is on only for the number 1.
const char* const flagAsText = R"({"is_restaurant": "1"})";

// One letter a question, 1 or 0: admin, supervisor, cashier, callcenter, dataentry, the empty
// list, then [dataentry, cashier].
QString permissions() {
    QString answers;
    for (const char* key : {"admin", "supervisor", "cashier", "callcenter", "dataentry"})
        answers += checkPermission({QString::fromLatin1(key)}) ? u'1' : u'0';
    answers += checkPermission({}) ? u'1' : u'0';
    answers +=
        checkPermission({QStringLiteral("dataentry"), QStringLiteral("cashier")}) ? u'1' : u'0';
    return answers;
}

} // namespace

class PermissionRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { signed_in::signOut(); }

    void answers_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("config"); // empty: none loaded
        QTest::addColumn<QString>("granted");
        QTest::addColumn<bool>("restaurantMode");
        QTest::addColumn<bool>("marketCashier");

        QTest::newRow("owner, restaurant") << "owner" << restaurant << "1111111" << true << false;
        QTest::newRow("owner, market") << "owner" << market << "1111111" << false << false;
        QTest::newRow("owner, no configuration") << "owner"
                                                 << ""
                                                 << "1111111" << true << false;
        QTest::newRow("admin") << "admin" << market << "1000000" << false << true;
        QTest::newRow("supervisor") << "supervisor" << market << "0100000" << false << false;
        QTest::newRow("cashier") << "cashier" << market << "0010001" << false << true;
        QTest::newRow("callcenter") << "callcenter" << market << "0001000" << false << false;
        QTest::newRow("dataentry") << "dataentry" << market << "0000101" << false << true;
        QTest::newRow("cashier and callcenter")
            << "cashier,callcenter" << market << "0011001" << false << false;
        QTest::newRow("cashier in a restaurant")
            << "cashier" << restaurant << "0010001" << true << false;
        QTest::newRow("empty modules") << "" << market << "0000000" << false << true;
        QTest::newRow("no role") << "no role" << market << "0000000" << false << true;
        QTest::newRow("no modules") << "no modules" << market << "0000000" << false << true;
        QTest::newRow("profile not read, market")
            << "unknown" << market << "0000000" << false << true;
        QTest::newRow("profile not read, restaurant")
            << "unknown" << restaurant << "0000000" << true << false;
        QTest::newRow("restaurant flag missing")
            << "owner" << noFlag << "1111111" << false << false;
        QTest::newRow("restaurant flag as text")
            << "owner" << flagAsText << "1111111" << false << false;
    }

    void answers() {
        QFETCH(QString, who);
        QFETCH(QString, config);
        QFETCH(QString, granted);
        QFETCH(bool, restaurantMode);
        QFETCH(bool, marketCashier);

        SignedInState& state = signed_in::open(config);
        signed_in::signIn(state, who);

        QCOMPARE(permissions(), granted);
        QCOMPARE(isResetaurant(), restaurantMode);
        QCOMPARE(isMarketCashier(), marketCashier);
    }

    // The modes follow the configuration as it is at each call, also when the settings screen
    // swaps it.
    void modeFollowsConfigurationSwap() {
        SignedInState& state = signed_in::open();
        signed_in::signInEmployee(state, QStringLiteral("cashier"));
        QVERIFY(isResetaurant());
        state.config = signed_in::config(market);
        QVERIFY(!isResetaurant());
        QVERIFY(isMarketCashier());
        state.config = signed_in::config(restaurant);
        QVERIFY(!isMarketCashier());
    }

    void withoutBoard() {
        signed_in::signOut();
        QVERIFY_THROWS_EXCEPTION(pos::NotRegistered, checkPermission({QStringLiteral("admin")}));
        QVERIFY(isResetaurant());
        QVERIFY(!isMarketCashier());
    }

    // A released board answers nothing: after signing out the next board starts unknown.
    void newBoardStartsUnknown() {
        SignedInState& first = signed_in::open();
        signed_in::signInOwner(first);
        QVERIFY(checkPermission({QStringLiteral("admin")}));
        signed_in::signOut();
        SignedInState& second = signed_in::open();
        second.config = signed_in::config(market);
        QCOMPARE(second.userType(), userTypeUnknown);
        QVERIFY(!checkPermission({QStringLiteral("admin")}));
        QVERIFY(isMarketCashier());
    }
};

POS_TEST(PermissionRulesTest)
#include "permission_rules_test.moc"
