#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/enums/order_types.h"
#include "app/enums/payment_method.h"
#include "app/enums/unit_types.h"
#include "support/core/test_registry.h"

#include <QTest>

class EnumerationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paymentMethods_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("label");
        QTest::newRow("cash") << int(PaymentMethod::cash) << "cash"
                              << "كاش";
        QTest::newRow("visa") << int(PaymentMethod::visa) << "visa"
                              << "فيزا";
        QTest::newRow("on delivery") << int(PaymentMethod::cashOnDelivery) << "cash_on_delivery"
                                     << "كاش عند التوصيل";
        QTest::newRow("scheduled") << int(PaymentMethod::scheduled) << "scheduled"
                                   << "دفع مجدول";
    }
    void paymentMethods() {
        QFETCH(int, method);
        QFETCH(QString, wire);
        QFETCH(QString, label);
        const auto value = PaymentMethod(method);
        QCOMPARE(PaymentMethodExtension::paymentMethod(value), wire);
        QCOMPARE(PaymentMethodExtension::label(value), label);
        QCOMPARE(paymentMethodFromWire(wire), value);
    }

    void unknownWireTextsFallBack() {
        QCOMPARE(paymentMethodFromWire(QStringLiteral("Cash_On_Delivery")), PaymentMethod::cash);
        QCOMPARE(paymentMethodFromWire(std::nullopt), PaymentMethod::cash);
        QCOMPARE(orderTypeFromWire(QStringLiteral("take_away")), OrderTypes::takeaway);
        QCOMPARE(orderTypeFromWire(QStringLiteral("takeaway")), OrderTypes::pos);
        QCOMPARE(OrderTypesX::value(OrderTypes::takeaway), QStringLiteral("take_away"));
    }

    void inventoryKinds_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("INIT") << "INIT" << int(InvTransactionTypes::init) << "رصيد افتتاحي";
        QTest::newRow("RECOUNCILE")
            << "RECOUNCILE" << int(InvTransactionTypes::recouncile) << "اعادة تقييم المخزون";
        QTest::newRow("DAMAGE") << "DAMAGE" << int(InvTransactionTypes::damage) << "هالك";
        QTest::newRow("lower case") << "init" << int(InvTransactionTypes::issue) << "اذن صرف";
        QTest::newRow("empty") << "" << int(InvTransactionTypes::issue) << "اذن صرف";
    }
    void inventoryKinds() {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, label);
        const InvTransactionTypes type = getInvTransactionType(code);
        QCOMPARE(int(type), kind);
        QCOMPARE(invTransactionLabel(type), label);
        QCOMPARE(getInvTransactionType(invTransactionCode(type)), type);
    }

    void masterDataAndUnitKinds() {
        QCOMPARE(masterDataRequestType(MasterDataKeys::tables), QStringLiteral("dining_table"));
        QCOMPARE(masterDataRequestType(MasterDataKeys::clientType), QStringLiteral("clientType"));
        QCOMPARE(unitTypeCaption(UnitTypes::base), QStringLiteral("اساسية (اصغر وحدة ممكنة)"));
        QCOMPARE(unitTypeCaption(UnitTypes::more), QStringLiteral("اكبر من الأساسية"));
        QCOMPARE(unitTypeCaption(UnitTypes::less), QStringLiteral("اصغر من الأساسية"));
    }
};

POS_TEST(EnumerationsTest)
#include "enumerations_test.moc"
