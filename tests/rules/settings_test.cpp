/*
 * Checks how the shop's settings are taken from the signed-in board's configuration. The tests
 * open a board through signed_in, put a parsed JSON text into its state, then compare the fields
 * of a new Settings and the static texts. Fields are read afresh by each Settings object, while a
 * text stays fixed from its first use until the board goes. The order of reads and configuration
 * swaps inside a test therefore matters, and cleanup signs out so that no board reaches the next
 * test.
 */
#include "app/data/config/settings.h"
#include "platform/core/installation_settings.h"
#include "platform/core/navigation/route_argument.h"
#include "support/core/signed_in_fixture.h"
#include "support/core/test_registry.h"

#include <QTest>

namespace {

const char* const vendorA = R"({
    "name": "A", "phone": "0100", "address": "A street", "meta_description": "A slogan",
    "logo": "images/a.png", "taxes": 10, "minimum_shipping_charge": 25.5,
    "added_percentage_on_dinning": 12, "is_customer_info_required_in_takeaway": 1,
    "is_additional_discount_available_for_callcenter": 1, "is_takeaway_can_be_edited": 1
})";
// Leaves out the address and the slogan, so values of vendorA that linger after a swap would show
// up in the comparison.
const char* const vendorB = R"({"name": "B", "phone": "0200", "taxes": 0})";

// Reads all five texts at once, which also fixes them for the current board. A missing text leaves
// its place empty, so vendorB gives "B|||0200|" and an empty configuration gives four bars.
QString texts() {
    return QStringList{Settings::client(), Settings::slogan(), Settings::description(),
                       Settings::phone(), Settings::address()}
        .join(QLatin1Char('|'));
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { signed_in::signOut(); }

    void fromConfiguration() {
        signed_in::open().config = signed_in::config(vendorA);
        const Settings s;
        QCOMPARE(s.logo, QStringLiteral("images/a.png"));
        QCOMPARE(s.taxes, 10.0);
        QCOMPARE(s.deliveryCharge, 25.5);
        QCOMPARE(s.addedPercentageOnDinning, 12.0);
        QVERIFY(s.customerInfoRequiredInTakeaway);
        QVERIFY(s.additionalDiscountForCallcenter);
        QVERIFY(s.takeawayCanBeEdited);
        QCOMPARE(texts(), QStringLiteral("A|A slogan|A slogan|0100|A street"));
    }

    // Keys missing from a loaded configuration read as nothing, the delivery charge as 0; with
    // no configuration at all the delivery charge is the default 30.
    void defaults_data() {
        QTest::addColumn<QString>("config");
        QTest::addColumn<double>("deliveryCharge");
        QTest::newRow("keys missing") << "{}" << 0.0;
        QTest::newRow("no configuration") << "" << 30.0;
    }

    void defaults() {
        QFETCH(QString, config);
        QFETCH(double, deliveryCharge);
        signed_in::open(config);
        const Settings s;
        QCOMPARE(s.deliveryCharge, deliveryCharge);
        QCOMPARE(s.taxes, 0.0);
        QCOMPARE(s.addedPercentageOnDinning, 0.0);
        QCOMPARE(s.logo, QString());
        QVERIFY(!s.customerInfoRequiredInTakeaway);
        QVERIFY(!s.additionalDiscountForCallcenter);
        QVERIFY(!s.takeawayCanBeEdited);
        QCOMPARE(texts(), QStringLiteral("||||"));
    }

    // The values are read when a Settings is made; the texts stay as their first use on a board
    // read them, even when the settings screen swaps in a branch's configuration.
    void textsFixedPerBoard() {
        SignedInState& state = signed_in::open();
        state.config = signed_in::config(vendorA);
        QCOMPARE(Settings::phone(), QStringLiteral("0100"));
        state.config = signed_in::config(vendorB);
        // Taxes drop from 10 to 0 here, which proves that the swap took effect. Without this
        // check, an unchanged phone would prove nothing.
        QCOMPARE(Settings().taxes, 0.0);
        QCOMPARE(Settings::phone(), QStringLiteral("0100"));
        // Not read before the swap: fixed at its own first use.
        QCOMPARE(Settings::client(), QStringLiteral("B"));
    }

    void nextSignInReadsTheNewBoard() {
        signed_in::open().config = signed_in::config(vendorA);
        QCOMPARE(Settings().taxes, 10.0);
        // Reading every text here fixes them for the first board, so the later comparison fails if
        // any of them survives the sign-out.
        QCOMPARE(texts(), QStringLiteral("A|A slogan|A slogan|0100|A street"));

        signed_in::signOut();
        SignedInState& second = signed_in::open();
        // Compares addresses, not contents: the settings must look at the state of the board now
        // open.
        QCOMPARE(&Settings::signedInState(), &second);
        second.config = signed_in::config(vendorB);
        QCOMPARE(Settings().taxes, 0.0);
        QCOMPARE(Settings::phone(), QStringLiteral("0200"));
        QCOMPARE(texts(), QStringLiteral("B|||0200|"));
    }

    void withoutBoard() {
        // Cleanup signs out again after this, so signing out has to work when no board is open.
        signed_in::signOut();
        QVERIFY_THROWS_EXCEPTION(pos::NotRegistered, Settings());
        QVERIFY_THROWS_EXCEPTION(pos::NotRegistered, Settings::phone());
        // The website and the main colour come from outside the board, so they must be readable
        // before anyone signs in.
        QCOMPARE(Settings::website(), pos::installationSettings().website);
        QVERIFY(Settings::website().endsWith(QLatin1Char('/')));
        QCOMPARE(Settings::mainColor(), QColor(0x4C, 0xAF, 0x50));
    }
};

POS_TEST(SettingsTest)
#include "settings_test.moc"
