#include "app/core/widgets/drop_down_box.h"
#include "platform/ui/palette_sharing_style.h"
#include "support/core/test_registry.h"

#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace palette_sharing_style_test {

// The style below the sharing one: notes the palette identity each control is drawn with, which
// is what the style's cached pictures are kept under.
class NotingStyle : public QProxyStyle {
public:
    explicit NotingStyle(std::vector<qint64>& keys)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        , keys_(keys) {}
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        keys_.push_back(option->palette.cacheKey());
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    std::vector<qint64>& keys_;
};

// A page as each visit builds it anew, its colours set on it, with one control below it.
struct Page {
    Page(const QColor& window, QWidget* control) {
        QPalette colours;
        colours.setColor(QPalette::Window, window);
        page.setPalette(colours);
        control->setParent(&page);
        control->resize(120, 30);
        page.resize(200, 100);
        this->control = control;
    }
    QWidget page;
    QWidget* control = nullptr;
};

using MakeControl = std::function<QWidget*()>;

} // namespace palette_sharing_style_test

using palette_sharing_style_test::MakeControl;
Q_DECLARE_METATYPE(MakeControl)

class PaletteSharingStyleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controls_data() {
        QTest::addColumn<MakeControl>("make");
        QTest::newRow("scroll bar") << MakeControl([] { return new QScrollBar(Qt::Horizontal); });
        QTest::newRow("drop-down") << MakeControl([] {
            auto* box = new pos::DropDownBox;
            box->addItems({QStringLiteral("نقدي"), QStringLiteral("آجل")});
            return box;
        });
    }
    // Controls of pages of the same colours, each page with a palette of its own, are drawn
    // with one palette identity; a page of other colours draws with another.
    void controls() {
        QFETCH(MakeControl, make);
        std::vector<qint64> keys;
        pos::PaletteSharingStyle style;
        style.setBaseStyle(new palette_sharing_style_test::NotingStyle(keys));
        const QColor beige(0xF5, 0xF0, 0xE1);
        std::vector<std::unique_ptr<palette_sharing_style_test::Page>> pages;
        for (const QColor& colour : {beige, beige, QColor(0x20, 0x30, 0x40)})
            pages.push_back(std::make_unique<palette_sharing_style_test::Page>(colour, make()));
        std::vector<qint64> drawnWith;
        for (const auto& page : pages) {
            page->control->setStyle(&style);
            QImage picture(page->control->size(), QImage::Format_ARGB32_Premultiplied);
            keys.clear();
            page->control->render(&picture);
            QVERIFY(!keys.empty());
            drawnWith.push_back(keys.back());
        }
        // Each control has a palette of its own, alike for the first two.
        QCOMPARE_NE(pages[0]->control->palette().cacheKey(),
                    pages[1]->control->palette().cacheKey());
        QCOMPARE(pages[0]->control->palette(), pages[1]->control->palette());
        QCOMPARE(drawnWith[0], drawnWith[1]);
        QCOMPARE_NE(drawnWith[0], drawnWith[2]);
        for (const auto& page : pages)
            page->control->setStyle(nullptr);
    }
};

POS_TEST(PaletteSharingStyleTest)

#include "palette_sharing_style_test.moc"
