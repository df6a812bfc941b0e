#include "app/core/widgets/main_menus.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/board_dialogs.h"
#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/services/auth/sign_out.h"
#include "app/services/navigation/route_openers.h"

namespace pos {
namespace {

using Gate = std::function<bool()>;

bool always() {
    return true;
}
bool restaurant() {
    return isResetaurant();
}
bool market() {
    return !isResetaurant();
}

Gate any(QStringList keys) {
    return [keys = std::move(keys)] { return checkPermission(keys); };
}

Gate both(Gate first, Gate second) {
    return [first = std::move(first), second = std::move(second)] { return first() && second(); };
}

MenuItem report(int value, const char* caption, bool (*open)()) {
    return {value, QString::fromUtf8(caption), always, open};
}

std::vector<MainMenu> buildMenus() {
    using T = InvTransactionTypes;
    using M = MasterDataKeys;
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    const QStringList dataentry{permission::dataentry};
    const QStringList dataentryOrAdmin{permission::dataentry, permission::admin};
    const QStringList dataentryOrSupervisor{permission::dataentry, permission::supervisor};
    const QStringList admin{permission::admin};
    const QStringList supervisor{permission::supervisor};
    return {
        {s("الرئيسية"),
         always,
         {
             {0, s("طلب جديد"), always, [] { openNewOrder(); }},
             {1, s("اغلاق الوردية"), any({permission::cashier}),
              [] { BoardDialogs::instance()->showCloseShift(); }},
             {2, s("مرتجع"), both(market, any({permission::cashier, permission::supervisor})),
              openSalesReturn},
             {5, s("الصالة"), restaurant, openHallTables},
             {15, s("نقل الطاولات"), both(restaurant, any(supervisor)),
              [] { BoardDialogs::instance()->showTransferTable(); }},
             {16, s("دمج طاولتان"), both(restaurant, any(supervisor)),
              [] { BoardDialogs::instance()->showMergeTables(); }},
             {19, s("طلبات عمال التوصيل"),
              any({permission::callcenter, permission::supervisor, permission::admin}),
              openDeliveryManOrders},
             {20, s("تنشيط عمال التوصيل"), any(supervisor), openActivateDeliveryMen},
             {35, s("طلبات العملاء"), always, openCallCenter},
             {40, s("كشف الدفعات"), both(market, any(admin)), openScheduledPayments},
         }},
        {s("المخزن"),
         any({permission::dataentry, permission::admin, permission::supervisor}),
         {
             {0, s("اسماء المخازن"), any(dataentryOrAdmin), [] { openUnits(M::store); }},
             {7, s("مواد المخزن"), any(dataentryOrAdmin), [] { openProducts(true); }},
             {1, s("رصيد افتتاحي"), any(dataentry), [] { openInventoryTransaction(T::init); }},
             {2, s("فاتورة شراء"), any(dataentry), [] { openInventoryTransaction(T::add); }},
             {3, s("اذن صرف"), any(dataentry), [] { openInventoryTransaction(T::issue); }},
             {4, s("هالك"), any(dataentryOrSupervisor),
              [] { openInventoryTransaction(T::damage); }},
             {5, s("نقطة بيع"), any(dataentryOrSupervisor),
              [] { openInventoryTransaction(T::pos); }},
             {6, s("جرد المخزن"), any(dataentryOrSupervisor), openStock},
             {8, s("مرتجع مبيعات"), any(dataentryOrAdmin),
              [] { openInventoryTransaction(T::salesreturn); }},
             {9, s("مرتجع شراء"), any(dataentryOrAdmin),
              [] { openInventoryTransaction(T::purchasereturn); }},
             {10, s("اعادة تقييم المخزون"), any(dataentryOrAdmin),
              [] { openInventoryTransaction(T::recouncile); }},
         }},
        {s("نقطة البيع"),
         any(dataentryOrAdmin),
         {
             {1, s("الأقسام"), always, openPosCategories},
             {2, s("وحدات القياس"), always, [] { openUnits(M::units); }},
             {7, s("الاضافات"), restaurant, openAddons},
             {6, s("باركود المنتجات"), both(any(dataentryOrAdmin), market),
              openProductsBarcodeInit},
             {5, s("المنتجات"), always, [] { openProducts(false); }},
         }},
        {s("التقارير"),
         any(admin),
         {
             report(1, "المبيعات اليومية", openDailySalesReport),
             report(2, "المبيعات الاسبوعية", openWeeklySalesReport),
             report(3, "المبيعات الشهرية", openMonthlySalesReport),
             report(4, "المبيعات السنوية", openYearlySalesReport),
             report(5, "الطلبات الملغية", openCanceledOrders),
             report(6, "معدل الاستهلاك يوميا", openConsumptionRateDailyReport),
             report(7, "معدل الاستهلاك اسبوعيا", openConsumptionRateWeeklyReport),
             report(8, "معدل الاستهلاك شهريا", openConsumptionRateMonthlyReport),
             report(9, "معدل الاستهلاك سنويا", openConsumptionRateYearlyReport),
             report(10, "المنتجات الأقل مبيعا", openLeastSoldProductsReport),
             report(11, "المنتجات الاكثر مبيعا", openMostSoldProductsReport),
             report(12, "ساعات الذروة", openPeakHoursReport),
         }},
        {s("الإعدادات"),
         always,
         {
             {0, s("تقفيل الوردية"), any(admin), openTreasuryReview},
             {1, s("خدمة العملاء"), always, openCallCenter},
             {3, s("الطاولات"), both(restaurant, any(admin)), [] { openUnits(M::tables); }},
             {4, s("عمال الأرضية"), both(restaurant, any(admin)), [] { openUnits(M::waiters); }},
             {5, s("أنواع العملاء"), any(dataentryOrAdmin), [] { openUnits(M::clientType); }},
             {6, s("الموظفين"), any(admin), openUsers},
             {7, s("المناطق"), any(admin), openZones},
             {8, s("عمال التوصيل"), any(admin), openDeliveryMen},
             {10, s("تسجيل خروج"), always, signOut},
         }},
    };
}

} // namespace

const std::vector<MainMenu>& mainMenus() {
    static const std::vector<MainMenu> menus = buildMenus();
    return menus;
}

std::vector<const MainMenu*> shownMenus() {
    std::vector<const MainMenu*> shown;
    for (const MainMenu& menu : mainMenus()) {
        if (menu.shown())
            shown.push_back(&menu);
    }
    return shown;
}

std::vector<const MenuItem*> shownItems(const MainMenu& menu) {
    std::vector<const MenuItem*> shown;
    for (const MenuItem& item : menu.items) {
        if (item.shown())
            shown.push_back(&item);
    }
    return shown;
}

} // namespace pos
