#include "app/core/constants/order_choices.h"
#include "app/enums/order_types.h"
#include "app/models/order/order_details_model.h"
#include "platform/core/navigation/route_argument.h"
#include "support/core/readable_json.h"
#include "support/core/signed_in_fixture.h"
#include "support/core/test_registry.h"

#include <QTest>

namespace {

const char* const restaurant = R"({"is_restaurant": 1})";
const char* const market = R"({"is_restaurant": 0})";

// The entries as "label=value", the placeholder as "label=".
QStringList shown(const std::vector<ChoiceEntry>& entries) {
    QStringList out;
    for (const ChoiceEntry& e : entries)
        out << e.label + QLatin1Char('=') + e.value.value_or(QString());
    return out;
}

} // namespace

class ChoiceTablesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { signed_in::signOut(); }

    void orderTypesByRoleAndMode_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QStringList>("types");

        const QString none = QStringLiteral("اختر نوع الطلب=");
        const QString dineIn = QStringLiteral("صالة=pos");
        const QString takeaway = QStringLiteral("تيك اواي=take_away");
        const QString delivery = QStringLiteral("توصيل=delivery");
        for (const auto& [mode, config] :
             {std::pair{"restaurant", restaurant}, std::pair{"market", market}}) {
            const bool inRestaurant = config == restaurant;
            const QStringList withDineIn = inRestaurant ? QStringList{dineIn} : QStringList{};
            const auto row = [&](const char* who, const QStringList& types) {
                QTest::addRow("%s, %s", who, mode) << QString::fromLatin1(who) << config << types;
            };
            row("owner", QStringList{none} + withDineIn + QStringList{takeaway, delivery});
            row("supervisor", QStringList{none} + withDineIn + QStringList{takeaway, delivery});
            row("cashier", QStringList{none} + withDineIn + QStringList{takeaway});
            row("callcenter", {none, takeaway, delivery});
            row("callcenter,cashier",
                QStringList{none} + withDineIn + QStringList{takeaway, delivery});
            row("admin", {none});
            row("dataentry", {none});
            row("unknown", {none});
        }
        QTest::newRow("cashier, no configuration") << "cashier"
                                                   << "" << QStringList{none, dineIn, takeaway};
    }

    void orderTypesByRoleAndMode() {
        QFETCH(QString, who);
        QFETCH(QString, config);
        QFETCH(QStringList, types);
        SignedInState& state = signed_in::open(config);
        signed_in::signIn(state, who);
        QCOMPARE(shown(orderTypes()), types);
    }

    // The processing label and the pos title follow the mode at the call; statuses need no board.
    void modeWording() {
        const QStringList others{QStringLiteral("اختر حالة الطلب="), QStringLiteral("معلق=pending"),
                                 QStringLiteral("مؤكد=confirmed")};
        const QStringList after{QStringLiteral("استلم=picked_up"),
                                QStringLiteral("تم التوصيل=delivered"),
                                QStringLiteral("مرتجع=returned"), QStringLiteral("ملغي=canceled")};
        const QStringList cooking = others + QStringList{QStringLiteral("يطهي=processing")} + after;
        const QStringList preparing =
            others + QStringList{QStringLiteral("يتم التجهيز=processing")} + after;

        QCOMPARE(shown(orderStatuses()), cooking);
        QCOMPARE(OrderTypesX::title(OrderTypes::pos), QStringLiteral("صالة"));

        SignedInState& state = signed_in::open();
        state.config = signed_in::config(market);
        QCOMPARE(shown(orderStatuses()), preparing);
        QCOMPARE(OrderTypesX::title(OrderTypes::pos), QStringLiteral("ماركت"));
        state.config = signed_in::config(restaurant);
        QCOMPARE(shown(orderStatuses()), cooking);
        QCOMPARE(OrderTypesX::title(OrderTypes::pos), QStringLiteral("صالة"));
        QCOMPARE(OrderTypesX::title(OrderTypes::delivery), QStringLiteral("توصيل"));
        QCOMPARE(OrderTypesX::title(OrderTypes::takeaway), QStringLiteral("تيك اواي"));
    }

    // Signed out, the table still needs the board; the caption reads as a restaurant's and a
    // collected order's receipt is nobody's to print.
    void withoutSignIn() {
        signed_in::signOut();
        QVERIFY_THROWS_EXCEPTION(pos::NotRegistered, orderTypes());
        QCOMPARE(OrderTypesX::title(OrderTypes::pos), QStringLiteral("صالة"));
        const auto receipt = [](const char* order) {
            return Order::fromJson(pos::test::parsed(order)).isClientReceiptAvailable();
        };
        QVERIFY(receipt(R"({"active": 1, "cash_collected": 0})"));
        QVERIFY(!receipt(R"({"active": 1, "cash_collected": 1})"));
    }

    void clientReceipt_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("available");
        QTest::newRow("active, not collected") << R"({"active": 1, "cash_collected": 0})"
                                               << "cashier" << true;
        QTest::newRow("collected") << R"({"active": 1, "cash_collected": 1})"
                                   << "cashier" << false;
        QTest::newRow("inactive") << R"({"active": 0, "cash_collected": 0})"
                                  << "cashier" << false;
        QTest::newRow("collection unknown") << R"({"active": 1})"
                                            << "cashier" << false;
        QTest::newRow("collected, admin") << R"({"active": 1, "cash_collected": 1})"
                                          << "admin" << true;
        QTest::newRow("collected, owner") << R"({"active": 0, "cash_collected": 1})"
                                          << "owner" << true;
        QTest::newRow("collected, profile not read") << R"({"active": 1, "cash_collected": 1})"
                                                     << "unknown" << false;
    }

    void clientReceipt() {
        QFETCH(QString, order);
        QFETCH(QString, who);
        QFETCH(bool, available);
        signed_in::signIn(signed_in::open(), who);
        QCOMPARE(Order::fromJson(pos::test::parsed(order.toStdString())).isClientReceiptAvailable(),
                 available);
    }
};

POS_TEST(ChoiceTablesTest)
#include "choice_tables_test.moc"
