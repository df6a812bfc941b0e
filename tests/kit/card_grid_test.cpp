#include "app/core/widgets/card_grid.h"
#include "app/core/widgets/switch_button.h"
#include "app/my_app.h"
#include "support/core/test_registry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

namespace {

std::vector<QWidget*> cards(int count) {
    std::vector<QWidget*> made;
    for (int i = 0; i < count; ++i)
        made.push_back(new pos::InfoCard({.icon = QStringLiteral("person"),
                                          .lines = {{.text = QStringLiteral("سامي علي")},
                                                    {.text = QStringLiteral("01099999999")}}}));
    return made;
}

} // namespace

// The back office's grid: three columns in reading order, cards four times as wide as high
// unless their lines need more, and lines over the buttons once a card gets narrow.
class CardGridTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void threeColumnsRightToLeft_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("compact");
        QTest::newRow("wide") << 1400 << false;
        QTest::newRow("narrow") << 650 << true;
    }
    void threeColumnsRightToLeft() {
        QFETCH(int, width);
        QFETCH(bool, compact);
        pos::CardGrid grid;
        grid.resize(width, 800);
        grid.setCards(cards(4));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCoreApplication::processEvents();
        const auto shown = grid.cards();
        QCOMPARE(shown.size(), 4);
        const QRect first = shown[0]->geometry();
        QVERIFY(first.right() > shown[1]->geometry().right());
        QVERIFY(shown[1]->geometry().right() > shown[2]->geometry().right());
        QCOMPARE(shown[1]->geometry().top(), first.top());
        QCOMPARE(shown[3]->geometry().right(), first.right());
        QVERIFY(shown[3]->geometry().top() > first.bottom());
        QVERIFY(first.height() >= first.width() / 4);
        QVERIFY(first.height() >= shown[0]->minimumSizeHint().height());
        QCOMPARE(shown[0]->isCompact(), compact);

        grid.setCards(cards(1));
        QCOMPARE(grid.cards().size(), 1);
    }
    // A long last line (an e-mail) has the room under the switch and the menu: it goes on over a
    // second line only when the whole card is too narrow for it.
    void aLastLineUsesTheRoomUnderTheButtons() {
        auto* toggle = new pos::SwitchButton;
        auto* card =
            new pos::InfoCard({.icon = QStringLiteral("person"),
                               .lines = {{.text = QStringLiteral("مشرف الصالة")},
                                         {.text = QStringLiteral("01000000102")},
                                         {.text = QStringLiteral("supervisor@tendro.example")}},
                               .toggle = toggle});
        card->resize(410, 132);
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card));
        QCoreApplication::processEvents();
        QLabel* email = nullptr;
        for (auto* label : card->findChildren<QLabel*>())
            if (label->text().contains(QLatin1Char('@')))
                email = label;
        QVERIFY(email);
        QVERIFY2(email->width() >= email->sizeHint().width(),
                 qPrintable(QString::number(email->width())));
        const QRect button(toggle->mapTo(card, QPoint()), toggle->size());
        const QRect line(email->mapTo(card, QPoint()), email->size());
        QVERIFY(!button.intersects(line));
        delete card;
    }
};

POS_TEST(CardGridTest)
#include "card_grid_test.moc"
