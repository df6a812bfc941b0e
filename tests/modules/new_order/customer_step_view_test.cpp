#include "app/modules/new_order/widgets/customer_info.h"
#include "support/core/test_registry.h"
#include "support/ui/typing.h"
#include "till_world.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using till::TillWorld;

// The customer step as drawn: the order types the user may take, the delivery panel that comes
// with a delivery order's client, the zone list and the address cards.
class CustomerStepViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TillWorld> world_;
    std::unique_ptr<QWidget> window_;

    customerInfo* show(NewOrderController& till) {
        window_ = std::make_unique<QWidget>();
        window_->resize(1000, 800);
        auto* layout = new QVBoxLayout(window_.get());
        auto* step = new customerInfo(till);
        layout->addWidget(step);
        window_->show();
        return step;
    }

private Q_SLOTS:
    void init() { world_ = std::make_unique<TillWorld>(); }
    void cleanup() {
        window_.reset();
        world_.reset();
    }

    // A cashier takes dine-in and take-away orders only.
    void orderTypesOfACashier() {
        NewOrderController& till = world_->openSettled(QStringLiteral("cashier"));
        customerInfo* step = show(till);
        auto* types =
            step->findChild<QWidget*>(QStringLiteral("orderType"))->findChild<QComboBox*>();
        QStringList shown;
        for (int i = 0; i < types->count(); ++i)
            shown << types->itemText(i);
        QCOMPARE(shown, (QStringList{"صالة", "تيك اواي"}));
    }

    // The panel shows for a delivery order with a client; the zone list is 80 % of the window
    // wide and a pick takes the zone's charge; the cards follow the addresses.
    void deliveryPanel() {
        NewOrderController& till = world_->openSettled(QStringLiteral("owner"));
        world_->backend.reply("GET", till::kAddresses, 200,
                              R"([{"id": 1, "address": "A", "deliveryFee": 10},
                                  {"id": 2, "address": "B"}])");
        customerInfo* step = show(till);
        auto* form = step->findChild<QWidget*>(QStringLiteral("addressForm"));
        QVERIFY(!form->isVisible());
        till.selectCustomer(
            {.id = 8, .text = QStringLiteral("Ali (0101)"), .fName = {}, .phone = {}});
        QTRY_COMPARE(step->findChildren<QWidget*>(QStringLiteral("addressCard")).size(), 2);
        QVERIFY(form->isVisible());
        const auto cards = step->findChildren<QWidget*>(QStringLiteral("addressCard"));
        QCOMPARE(cards.front()->property("chosen").toBool(), true);
        till.orderType.set(OrderTypes::takeaway);
        QVERIFY(!form->isVisible());
        till.orderType.set(OrderTypes::delivery);
        QVERIFY(form->isVisible());

        auto* zone = step->findChild<QWidget*>(QStringLiteral("zone"))->findChild<QLineEdit*>();
        pos::test::typeText(zone, QStringLiteral("a"));
        auto* completer =
            step->findChild<QWidget*>(QStringLiteral("zone"))->findChild<QCompleter*>();
        QVERIFY(completer);
        QTRY_VERIFY(completer->popup()->isVisible());
        QCOMPARE(completer->popup()->model()->rowCount(), 2);
        // 80 % of the window at most, and no further than the window's edge from the input's
        // leading edge.
        QVERIFY(completer->popup()->width() <= 800);
        const auto insideTheWindow = [step, completer] {
            QWidget* window = step->window();
            return QRect(window->mapToGlobal(QPoint()), window->size())
                .contains(completer->popup()->geometry());
        };
        QVERIFY(insideTheWindow());
        // Narrow, the zone input lies under the client's: its list still ends inside the window.
        step->window()->resize(650, 900);
        QCoreApplication::processEvents();
        completer->popup()->hide();
        zone->clear();
        pos::test::typeText(zone, QStringLiteral("a"));
        QTRY_VERIFY(completer->popup()->isVisible());
        QVERIFY(insideTheWindow());
        completer->popup()->hide();
        // Nor does the forward button lie over a saved address's icons.
        auto* forward = step->findChild<QAbstractButton*>(QStringLiteral("forward"));
        const QRect button(forward->mapTo(step, QPoint()), forward->size());
        for (QWidget* card : step->findChildren<QWidget*>(QStringLiteral("addressCard")))
            for (QAbstractButton* icon : card->findChildren<QAbstractButton*>()) {
                // The part of it a user sees, inside the scrolling list.
                const QRect seen = icon->visibleRegion().boundingRect();
                if (icon->isVisible() && !seen.isEmpty())
                    QVERIFY(
                        !QRect(icon->mapTo(step, seen.topLeft()), seen.size()).intersects(button));
            }
        pos::test::typeText(zone, QStringLiteral("d"));
        QTRY_COMPARE(completer->popup()->model()->rowCount(), 1);
        Q_EMIT completer->activated(completer->popup()->model()->index(0, 0));
        QCOMPARE(zone->text(), QStringLiteral("Maadi"));
        QCOMPARE(till.deliveryFeeController.text(), QStringLiteral("25"));
    }
};

POS_TEST(CustomerStepViewTest)

#include "customer_step_view_test.moc"
