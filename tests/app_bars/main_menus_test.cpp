/*
 * Pins down, by role and vendor mode, which menus the wide bar shows, what each offers and whether
 * the gear is present. A data row names the role and mode, BarFixture::signIn() puts them into the
 * home controller, and BarFixture::menus() reads the result back as one string per menu. The
 * expected strings are built in that same form, so a single list comparison covers captions, items
 * and order.
 */
#include "bar_fixture.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>

namespace {

// Has to keep the separators of BarFixture::menus(): the caption, a colon, then the items joined
// by a Latin comma and a blank.
QString line(const char* menu, QStringList items) {
    return QString::fromUtf8(menu) + QStringLiteral(": ") + items.join(QStringLiteral(", "));
}

// Splits at the Arabic comma with its blank, not the Latin one that line() joins with. A list may
// run over several adjacent literals, even in the middle of an item, so the blank at the end of a
// piece counts: without it two words would fuse or two items would not be split.
QStringList words(const char* text) {
    return QString::fromUtf8(text).split(QStringLiteral("، "));
}

// All eleven store items, shared by both owner rows and the data entry row; the supervisor and the
// admin are given shorter lists of their own.
const char* const wholeStore = "اسماء المخازن، مواد المخزن، رصيد افتتاحي، فاتورة شراء، اذن صرف، "
                               "هالك، نقطة بيع، جرد المخزن، مرتجع مبيعات، مرتجع شراء، "
                               "اعادة تقييم المخزون";
// All twelve reports, for the owner and the admin. The other roles have no reports menu.
const char* const wholeReports =
    "المبيعات اليومية، المبيعات الاسبوعية، المبيعات الشهرية، المبيعات السنوية، الطلبات الملغية، "
    "معدل الاستهلاك يوميا، معدل الاستهلاك اسبوعيا، معدل الاستهلاك شهريا، معدل الاستهلاك سنويا، "
    "المنتجات الأقل مبيعا، المنتجات الاكثر مبيعا، ساعات الذروة";
// The least a settings menu holds here; it is also what a user gets whose profile has not been
// read.
const char* const plainSettings = "خدمة العملاء، تسجيل خروج";

} // namespace

class MainMenusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roleAndMode_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("market");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<bool>("gear");

        // The fullest bar: 8, 11, 4, 12 and 9 items, 44 in all.
        QTest::newRow("owner, restaurant")
            << "owner" << false
            << QStringList{line("الرئيسية",
                                words("طلب جديد، اغلاق الوردية، الصالة، نقل الطاولات، دمج طاولتان، "
                                      "طلبات عمال التوصيل، تنشيط عمال التوصيل، طلبات العملاء")),
                           line("المخزن", words(wholeStore)),
                           line("نقطة البيع", words("الأقسام، وحدات القياس، الاضافات، المنتجات")),
                           line("التقارير", words(wholeReports)),
                           line("الإعدادات", words("تقفيل الوردية، خدمة العملاء، الطاولات، عمال "
                                                   "الأرضية، أنواع العملاء، "
                                                   "الموظفين، المناطق، عمال التوصيل، تسجيل خروج"))}
            << true;
        // The mode changes the items but not the menus. The first menu loses the hall and the two
        // table items and gains the return and the scheduled payments, so 8 - 3 + 2 = 7; barcodes
        // replace the additions, and settings lose the tables and the floor staff.
        QTest::newRow("owner, market")
            << "owner" << true
            << QStringList{line("الرئيسية",
                                words("طلب جديد، اغلاق الوردية، مرتجع، طلبات عمال التوصيل، "
                                      "تنشيط عمال التوصيل، طلبات العملاء، كشف الدفعات")),
                           line("المخزن", words(wholeStore)),
                           line("نقطة البيع",
                                words("الأقسام، وحدات القياس، باركود المنتجات، المنتجات")),
                           line("التقارير", words(wholeReports)),
                           line("الإعدادات",
                                words("تقفيل الوردية، خدمة العملاء، أنواع العملاء، الموظفين، "
                                      "المناطق، عمال التوصيل، تسجيل خروج"))}
            << true;
        // A menu with nothing for the role is left out of the bar altogether, not shown empty, so
        // a cashier has two menus.
        QTest::newRow("cashier, market")
            << "cashier" << true
            << QStringList{line("الرئيسية", words("طلب جديد، اغلاق الوردية، مرتجع، طلبات العملاء")),
                           line("الإعدادات", words(plainSettings))}
            << false;
        QTest::newRow("callcenter, restaurant")
            << "callcenter" << false
            << QStringList{line("الرئيسية",
                                words("طلب جديد، الصالة، طلبات عمال التوصيل، طلبات العملاء")),
                           line("الإعدادات", words(plainSettings))}
            << false;
        // Unlike the cashier, a supervisor may move and merge tables but not close the shift from
        // the first menu.
        QTest::newRow("supervisor, restaurant")
            << "supervisor" << false
            << QStringList{line("الرئيسية",
                                words("طلب جديد، الصالة، نقل الطاولات، دمج طاولتان، طلبات عمال "
                                      "التوصيل، تنشيط عمال التوصيل، طلبات العملاء")),
                           line("المخزن", words("هالك، نقطة بيع، جرد المخزن")),
                           line("الإعدادات", words(plainSettings))}
            << false;
        // Only the first menu differs from the restaurant row: three table items go and the return
        // comes, 7 - 3 + 1 = 5.
        QTest::newRow("supervisor, market")
            << "supervisor" << true
            << QStringList{line("الرئيسية", words("طلب جديد، مرتجع، طلبات عمال التوصيل، تنشيط "
                                                  "عمال التوصيل، طلبات العملاء")),
                           line("المخزن", words("هالك، نقطة بيع، جرد المخزن")),
                           line("الإعدادات", words(plainSettings))}
            << false;
        // The admin has the owner's reports, settings and gear, but 5 of the 11 store items and no
        // shift closing in the first menu.
        QTest::newRow("admin, restaurant")
            << "admin" << false
            << QStringList{line("الرئيسية",
                                words("طلب جديد، الصالة، طلبات عمال التوصيل، طلبات العملاء")),
                           line("المخزن",
                                words("اسماء المخازن، مواد المخزن، مرتجع مبيعات، مرتجع شراء، "
                                      "اعادة تقييم المخزون")),
                           line("نقطة البيع", words("الأقسام، وحدات القياس، الاضافات، المنتجات")),
                           line("التقارير", words(wholeReports)),
                           line("الإعدادات", words("تقفيل الوردية، خدمة العملاء، الطاولات، عمال "
                                                   "الأرضية، أنواع العملاء، "
                                                   "الموظفين، المناطق، عمال التوصيل، تسجيل خروج"))}
            << true;
        // The whole store does not imply the gear or the reports: data entry has neither.
        QTest::newRow("dataentry, market")
            << "dataentry" << true
            << QStringList{line("الرئيسية", words("طلب جديد، طلبات العملاء")),
                           line("المخزن", words(wholeStore)),
                           line("نقطة البيع",
                                words("الأقسام، وحدات القياس، باركود المنتجات، المنتجات")),
                           line("الإعدادات", words("خدمة العملاء، أنواع العملاء، تسجيل خروج"))}
            << false;
        // signIn() sets no profile and no user type for "unknown", so this is the bar as it stands
        // before the server has answered.
        QTest::newRow("profile not read")
            << "unknown" << true
            << QStringList{line("الرئيسية", words("طلب جديد، طلبات العملاء")),
                           line("الإعدادات", words(plainSettings))}
            << false;
    }

    // The bar redraws its menus when the profile arrives, and each menu filters its items as it
    // opens.
    void roleAndMode() {
        QFETCH(QString, who);
        QFETCH(bool, market);
        QFETCH(QStringList, menus);
        QFETCH(bool, gear);
        BarFixture fixture;
        fixture.signIn(who, market);
        QCOMPARE(fixture.menus(), menus);
        // Tests whether the gear exists at all; one that was merely hidden would still be found.
        QCOMPARE(fixture.bar().findChild<QWidget*>(QStringLiteral("gear")) != nullptr, gear);
    }

    // A menu's items follow the mode at the moment it opens, without a redraw of the bar.
    void itemsDecidedOnOpening() {
        BarFixture fixture;
        fixture.signIn(QStringLiteral("owner"), false);
        // Assigned after signIn() has drawn the bar for a restaurant. menus() then sends the
        // opening signal anew, and the first menu has to offer the scheduled payments, which an
        // owner gets in market mode only.
        fixture.home().config = ConfigModel::fromJson(pos::test::parsed(R"({"is_restaurant": 0})"));
        QVERIFY(fixture.menus().first().contains(QString::fromUtf8("كشف الدفعات")));
    }
};

POS_TEST(MainMenusTest)

#include "main_menus_test.moc"
