#include "app/core/widgets/main_menus.h"

#include "app/core/functions/permissions.h"
#include "app/core/widgets/board_dialogs.h"
#include "app/core/widgets/default_alert.h"
#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/services/auth/sign_out.h"
#include "platform/core/navigation/route_stack.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QVBoxLayout>

namespace pos {
namespace {

Q_LOGGING_CATEGORY(lcMenus, "pos.menus")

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

std::function<void()> open(const char* route, RouteArgument argument = {}) {
    return [name = QString::fromLatin1(route), argument = std::move(argument)] {
        if (!RouteStack::instance().push(name, argument))
            qCWarning(lcMenus) << "could not open" << name;
    };
}

void showPlaceholderDialog(const QString& title) {
    showDefaultAlert(placeholderContent(title));
}

MenuItem report(int value, const char* caption, const char* route) {
    return {value, QString::fromUtf8(caption), always, open(route)};
}

std::vector<MainMenu> buildMenus() {
    using T = InvTransactionTypes;
    using M = MasterDataKeys;
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    const QStringList dataentry{QStringLiteral("dataentry")};
    const QStringList dataentryOrAdmin{QStringLiteral("dataentry"), QStringLiteral("admin")};
    const QStringList dataentryOrSupervisor{QStringLiteral("dataentry"),
                                            QStringLiteral("supervisor")};
    const QStringList admin{QStringLiteral("admin")};
    const QStringList supervisor{QStringLiteral("supervisor")};
    return {
        {s("الرئيسية"),
         always,
         {
             {0, s("طلب جديد"), always, open("/new-order")},
             {1, s("اغلاق الوردية"), any({QStringLiteral("cashier")}),
              [] { showPlaceholderDialog(QString::fromUtf8("اغلاق الوردية")); }},
             {2, s("مرتجع"),
              both(market, any({QStringLiteral("cashier"), QStringLiteral("supervisor")})),
              open("/sales-return")},
             {5, s("الصالة"), restaurant, open("/hall-tables")},
             {15, s("نقل الطاولات"), both(restaurant, any(supervisor)),
              [] { BoardDialogs::instance()->showTransferTable(); }},
             {16, s("دمج طاولتان"), both(restaurant, any(supervisor)),
              [] { BoardDialogs::instance()->showMergeTables(); }},
             {19, s("طلبات عمال التوصيل"),
              any({QStringLiteral("callcenter"), QStringLiteral("supervisor"),
                   QStringLiteral("admin")}),
              open("/delivery-man-orders")},
             {20, s("تنشيط عمال التوصيل"), any(supervisor), open("/activate-delivery-men")},
             {35, s("طلبات العملاء"), always, open("/call-center")},
             {40, s("كشف الدفعات"), both(market, any(admin)), open("/scheduled-payments")},
         }},
        {s("المخزن"),
         any({QStringLiteral("dataentry"), QStringLiteral("admin"), QStringLiteral("supervisor")}),
         {
             {0, s("اسماء المخازن"), any(dataentryOrAdmin), open("/units", M::store)},
             {7, s("مواد المخزن"), any(dataentryOrAdmin), open("/products", true)},
             {1, s("رصيد افتتاحي"), any(dataentry), open("/inventory-transaction", T::init)},
             {2, s("فاتورة شراء"), any(dataentry), open("/inventory-transaction", T::add)},
             {3, s("اذن صرف"), any(dataentry), open("/inventory-transaction", T::issue)},
             {4, s("هالك"), any(dataentryOrSupervisor), open("/inventory-transaction", T::damage)},
             {5, s("نقطة بيع"), any(dataentryOrSupervisor), open("/inventory-transaction", T::pos)},
             {6, s("جرد المخزن"), any(dataentryOrSupervisor), open("/stock")},
             {8, s("مرتجع مبيعات"), any(dataentryOrAdmin),
              open("/inventory-transaction", T::salesreturn)},
             {9, s("مرتجع شراء"), any(dataentryOrAdmin),
              open("/inventory-transaction", T::purchasereturn)},
             {10, s("اعادة تقييم المخزون"), any(dataentryOrAdmin),
              open("/inventory-transaction", T::recouncile)},
         }},
        {s("نقطة البيع"),
         any(dataentryOrAdmin),
         {
             {1, s("الأقسام"), always, open("/pos-categories")},
             {2, s("وحدات القياس"), always, open("/units", M::units)},
             {7, s("الاضافات"), restaurant, open("/addons")},
             {6, s("باركود المنتجات"), both(any(dataentryOrAdmin), market),
              open("/products-barcode-init")},
             {5, s("المنتجات"), always, open("/products", false)},
         }},
        {s("التقارير"),
         any(admin),
         {
             report(1, "المبيعات اليومية", "/daily-sales-report"),
             report(2, "المبيعات الاسبوعية", "/weekly-sales-report"),
             report(3, "المبيعات الشهرية", "/monthly-sales-report"),
             report(4, "المبيعات السنوية", "/yearly-sales-report"),
             report(5, "الطلبات الملغية", "/canceled-orders"),
             report(6, "معدل الاستهلاك يوميا", "/consumption-rate-daily-report"),
             report(7, "معدل الاستهلاك اسبوعيا", "/consumption-rate-weekly-report"),
             report(8, "معدل الاستهلاك شهريا", "/consumption-rate-monthly-report"),
             report(9, "معدل الاستهلاك سنويا", "/consumption-rate-yearly-report"),
             report(10, "المنتجات الأقل مبيعا", "/least-sold-products-report"),
             report(11, "المنتجات الاكثر مبيعا", "/most-sold-products-report"),
             report(12, "ساعات الذروة", "/peak-hours-report"),
         }},
        {s("الإعدادات"),
         always,
         {
             {0, s("تقفيل الوردية"), any(admin), open("/treasury-review")},
             {1, s("خدمة العملاء"), always, open("/call-center")},
             {3, s("الطاولات"), both(restaurant, any(admin)), open("/units", M::tables)},
             {4, s("عمال الأرضية"), both(restaurant, any(admin)), open("/units", M::waiters)},
             {5, s("أنواع العملاء"), any(dataentryOrAdmin), open("/units", M::clientType)},
             {6, s("الموظفين"), any(admin), open("/users")},
             {7, s("المناطق"), any(admin), open("/zones")},
             {8, s("عمال التوصيل"), any(admin), open("/delivery-men")},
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

QWidget* placeholderContent(const QString& title, const QString& text) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* heading = new QLabel(title);
    heading->setObjectName(QStringLiteral("title"));
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    if (!text.isEmpty()) {
        auto* line = new QLabel(text);
        line->setAlignment(Qt::AlignCenter);
        layout->addWidget(line);
    }
    content->setMinimumWidth(320);
    return content;
}

} // namespace pos
