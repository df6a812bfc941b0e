/*
 * Runs the catalogue's controllers and form states against a demo back-end process instead of
 * scripted replies. A form stores something, then a list controller reads it back, so a check
 * passes only if the back-end really kept it. Every test gets its own process, key-value store and
 * settings from init, which signs in last because that needs all three, and cleanup takes them
 * apart again. RecordingDialogs collects the alerts, which is how a test learns that a store was
 * refused or went through quietly.
 */
#include "app/data/online/api_request.h"
#include "app/modules/addons/addons_controller.h"
#include "app/modules/addons/create_addons_state.h"
#include "app/modules/pos_categories/create_category_state.h"
#include "app/modules/pos_categories/pos_categories_controller.h"
#include "app/modules/product_details/product_details_controller.h"
#include "app/modules/units/create_master_data_state.h"
#include "app/modules/units/create_unit_state.h"
#include "app/modules/units/units_controller.h"
#include "platform/core/clock.h"
#include "support/core/await.h"
#include "support/core/demo_backend_process.h"
#include "support/core/recording_dialogs.h"
#include "support/core/requests_in_flight.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace pos::test;

namespace {

QStringList names(const UnitRows& rows) {
    QStringList shown;
    for (const MasterCodeModel& entry : rows.rows())
        shown << entry.name;
    return shown;
}

} // namespace

// The catalogue's screens against the demo back-end: what they store shows in what it answers
// next.
class DemoCatalogueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackendProcess> backend_;
    // Both stand in for the application's saved state during one test. They must exist before the
    // sign-in and outlive the last request.
    std::unique_ptr<ScopedKeyValueStore> store_;
    std::unique_ptr<ScopedInstallationSettings> settings_;

private Q_SLOTS:
    void init() {
        backend_ = std::make_unique<DemoBackendProcess>();
        // Without a valid address nothing below could reach the process, so the test stops here.
        QVERIFY(backend_->baseUrl().isValid());
        store_ = std::make_unique<ScopedKeyValueStore>();
        settings_ = std::make_unique<ScopedInstallationSettings>();
        signInToDemo(*backend_);
    }
    // The order matters: requests still under way are waited for while the stores and the process
    // exist, then the clients are reset, and only then do the settings, the store and the process
    // go, in the reverse of init.
    void cleanup() {
        waitForRequestsToEnd();
        ApiRequest::resetClients();
        settings_.reset();
        store_.reset();
        backend_.reset();
    }

    void keepsCategories() {
        RecordingDialogs dialogs;
        PosCategoriesController screen;
        await(screen.getData());
        const int before = screen.categories.size();
        QVERIFY(before > 0);
        // The proposed code comes from the rows already read, so getNextCode has to follow
        // getData.
        CreateCategoryState form(std::nullopt, {}, screen.getNextCode());
        await(form.getData());
        form.setName(QStringLiteral("حلويات"));
        await(form.storeData());
        await(screen.getData());
        QCOMPARE(screen.categories.size(), before + 1);
        // Same name under another code, so the name is what the back-end objects to. The alerts
        // are counted over the whole test: one from the first form as well would make two.
        CreateCategoryState again(std::nullopt, {}, QStringLiteral("99"));
        await(again.getData());
        again.setName(QStringLiteral("حلويات"));
        await(again.storeData());
        QCOMPARE(dialogs.alerts.size(), 1);
        QVERIFY(dialogs.alerts.front().message.startsWith(QStringLiteral("حدث خطأ ما, ")));
    }

    void keepsAUnitFamily() {
        RecordingDialogs dialogs;
        CreateUnitState form(std::nullopt, {});
        form.setName(QStringLiteral("صندوق"));
        form.setCode(QStringLiteral("BX"));
        await(form.save());
        // The first save turned the box into the form's parent, so the next unit, worth 6, is
        // stored beneath it by the same form.
        QVERIFY(form.parent());
        form.valueController.setText(QStringLiteral("6"));
        form.setName(QStringLiteral("ستة صناديق"));
        form.setCode(QStringLiteral("BX6"));
        await(form.save());
        QVERIFY(dialogs.alerts.isEmpty());
        UnitsController screen(MasterDataKeys::units);
        await(screen.getUnits());
        // The list shows the latest stored first. Taking two rows leaves out whatever units the
        // demo data already holds.
        QCOMPARE(names(screen.units).mid(0, 2), (QStringList{"ستة صناديق", "صندوق"}));
        const qint64 id = screen.units.at(0).id;
        await(screen.changeStatus(id, 0));
        await(screen.deleteUnit(id));
        // Read again, so that the check rests on the back-end's list and not on the row dropped
        // locally.
        await(screen.getUnits());
        QCOMPARE(names(screen.units).front(), QStringLiteral("صندوق"));
    }

    void keepsOtherMasterData() {
        RecordingDialogs dialogs;
        CreateMasterDataState form(MasterDataKeys::waiters, std::nullopt, {});
        await(form.loadEntries());
        form.setName(QStringLiteral("سامي"));
        form.setCode(QStringLiteral("W9"));
        await(form.save());
        QVERIFY(dialogs.alerts.isEmpty());
        UnitsController screen(MasterDataKeys::waiters);
        await(screen.getUnits());
        QVERIFY(names(screen.units).contains(QStringLiteral("سامي")));
        // One waiter was stored, so the demo data has to hold three of its own.
        QCOMPARE(names(screen.units).size(), 4);
    }

    void keepsAddons() {
        RecordingDialogs dialogs;
        AddonsController screen;
        await(screen.getAddons());
        const int before = screen.addons.size();
        CreateAddonsState form(std::nullopt);
        form.setName(QStringLiteral("عسل"));
        form.setPrice(Number(7));
        await(form.save());
        await(screen.getAddons());
        QCOMPARE(screen.addons.size(), before + 1);
        // A new addon is listed last: with five before, it sits at index 5. The size check above
        // keeps this index in range.
        const qint64 id = *screen.addons.at(before).id;
        await(screen.updateStatus(id, 0));
        QCOMPARE(screen.addons.at(before).status, OptInt(0));
        await(screen.deleteAddons(id));
        // No getAddons in between: the controller's own list must be up to date once the delete
        // has been awaited.
        QCOMPARE(screen.addons.size(), before);
    }

    void servesAWeekOfSales() {
        ProductDetailsController screen(4, pos::Clock::system());
        await(screen.getData());
        // The two lists may come in after getData has ended, so both are polled for.
        QVERIFY(QTest::qWaitFor(
            [&] { return !screen.dailyConsumption().empty() && !screen.receiptCosts().empty(); }));
        // The chart has one bar for each daily entry, so the demo answers with seven.
        QCOMPARE(screen.chartBars().size(), size_t(7));
    }
};

POS_TEST(DemoCatalogueTest)
#include "demo_catalogue_test.moc"
