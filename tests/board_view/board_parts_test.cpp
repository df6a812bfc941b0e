#include "app/core/widgets/menu_picker.h"
#include "app/modules/home/widgets/ul_widget.h"
#include "support/core/test_registry.h"

#include <QLabel>
#include <QMenu>
#include <QTest>

class BoardPartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pickerReportsTheChosenEntry() {
        QList<int> chosen;
        QStringList entries{QStringLiteral("اختر حالة الطلب"), QStringLiteral("مؤكد")};
        pos::MenuPicker picker(
            QStringLiteral("اختر الحالة"), [&entries] { return entries; },
            [&chosen](int index) { chosen << index; });
        picker.show();
        QCOMPARE(picker.text(), QStringLiteral("اختر الحالة"));
        QTest::mouseClick(&picker, Qt::LeftButton);
        QMenu* menu = picker.menu();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("مؤكد"));
        menu->actions().at(1)->trigger();
        QTRY_COMPARE(chosen, QList<int>{1});
        // What the box shows is the host's to say.
        QCOMPARE(picker.text(), QStringLiteral("اختر الحالة"));

        // The entries are read at each opening.
        entries.clear();
        QCOMPARE(picker.openMenu()->actions().size(), 0);
    }

    void groupOpensAndCloses() {
        auto* content = new QLabel(QStringLiteral("المنتجات"));
        ULWidget group(QStringLiteral("نقطة البيع"), content);
        group.show();
        QVERIFY(!group.expanded());
        QVERIFY(!content->isVisible());
        QVERIFY(group.findChild<QLabel*>(QStringLiteral("arrowDown")));
        QTest::mouseClick(group.titleRow(), Qt::LeftButton);
        QVERIFY(group.expanded());
        QVERIFY(content->isVisible());
        QVERIFY(group.findChild<QLabel*>(QStringLiteral("arrowUp")));
        QTest::mouseClick(group.titleRow(), Qt::LeftButton);
        QVERIFY(!content->isVisible());
    }
};

POS_TEST(BoardPartsTest)

#include "board_parts_test.moc"
