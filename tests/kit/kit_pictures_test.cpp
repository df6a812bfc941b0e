#include "app/core/constants/colors.h"
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/core/widgets/time_picker.h"
#include "app/my_app.h"
#include "platform/ui/overlay_host.h"
#include "support/core/fake_clock.h"
#include "support/core/test_registry.h"
#include "support/ui/screenshots.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

namespace {

enum Role { activeRole = Qt::UserRole + 1, removableRole };

// Rows of an add-ons list as a screen would show them.
QStandardItemModel* addOns(QObject* parent) {
    auto* model = new QStandardItemModel(0, 5, parent);
    model->setHorizontalHeaderLabels({QStringLiteral("الكود"), QStringLiteral("الاسم"),
                                      QStringLiteral("السعر"), QStringLiteral("نشط"), QString()});
    const struct {
        const char* code;
        QString name;
        const char* price;
        bool active;
    } rows[] = {{"101", QStringLiteral("جبنة موتزاريلا إضافية"), "15.0", true},
                {"102", QStringLiteral("صوص الثوم"), "5.5", false},
                {"103", QStringLiteral("بيض مقلي"), "10.0", true},
                {"104", QStringLiteral("زيتون أسود"), "7.25", false}};
    for (const auto& row : rows) {
        QList<QStandardItem*> cells;
        for (const QString& text : {QString::fromLatin1(row.code), row.name,
                                    QString::fromLatin1(row.price), QString(), QString()}) {
            auto* cell = new QStandardItem(text);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setData(row.active, activeRole);
            cell->setData(!row.active, removableRole);
            cells << cell;
        }
        model->appendRow(cells);
    }
    return model;
}

} // namespace

// Pictures of the kit's shared pieces, right to left, for looking at.
class KitPicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        path_ = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (path_.isEmpty())
            QSKIP("POS_SCREENSHOT_DIR names where the pictures go");
        MyApp::applyTheme();
    }

    void pictures() {
        QWidget window;
        QPalette white = window.palette();
        white.setColor(QPalette::Window, Qt::white);
        window.setPalette(white);
        window.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(16);
        const QDate today = clock_.now().date();
        column->addWidget(new pos::label(QStringLiteral("الطلبات الملغية: من تاريخ وإلى تاريخ")));
        column->addWidget(new pos::DateRangeFilter({.from = today, .to = today}, &window, clock_));
        column->addWidget(new pos::label(QStringLiteral("المخزن: تاريخ لم يختر بعد")));
        column->addWidget(new pos::DateRangeFilter({.from = today.addDays(-7),
                                                    .onCancel = pos::OnCancel<QDate>::nothing(),
                                                    .captions = false},
                                                   &window, clock_));
        column->addWidget(new pos::label(QStringLiteral("تقفيل الوردية: بالتاريخ والوقت")));
        column->addWidget(new pos::DateRangeFilter({.from = today,
                                                    .to = today,
                                                    .fromTime = QTime(0, 0),
                                                    .toTime = QTime(21, 45),
                                                    .searchButton = false},
                                                   &window, clock_));

        using W = pos::ColumnWidth;
        auto* table = new pos::DataTable({W::small, W::large, W::small, W::small, W::large}, 600,
                                         56, &window);
        table->setModel(addOns(table));
        table->setItemDelegateForColumn(
            0, new pos::ActionCellDelegate({pos::CellPart::textButton({}, {})}, table));
        table->setItemDelegateForColumn(1, new pos::SelectableTextDelegate(table));
        table->setItemDelegateForColumn(
            3, new pos::ActionCellDelegate({pos::CellPart::switchButton(activeRole, {})}, table));
        auto remove = pos::CellPart::iconButton(QStringLiteral("delete"), pos::redColor, {});
        remove.shownRole = removableRole;
        table->setItemDelegateForColumn(
            4, new pos::ActionCellDelegate(
                   {pos::CellPart::textButton(QStringLiteral("تعديل"), {}),
                    pos::CellPart::iconButton(QStringLiteral("print"), Qt::blue, {}), remove},
                   table));
        column->addWidget(table, 1);
        new pos::OverlayHost(&window, pos::test::overlayClock());

        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        table->setPickedRow(1);
        table->openPersistentEditor(table->model()->index(2, 1));
        QVERIFY(pos::test::grabToPng(&window, path_ + QStringLiteral("/kit_wide.png")));
        window.resize(650, 900);
        QTest::qWait(50);
        QVERIFY(pos::test::grabToPng(&window, path_ + QStringLiteral("/kit_narrow.png")));

        window.resize(1400, 900);
        auto date = pos::pickDate(pos::DatePickOptions::within(pos::DaySpan::comingDays(30), today),
                                  clock_);
        QTest::qWait(50);
        QVERIFY(pos::test::grabToPng(&window, path_ + QStringLiteral("/kit_date_picker.png")));
        window.findChild<pos::DatePicker*>()->findChild<QPushButton*>("cancelButton")->click();
        QCoro::waitFor(std::move(date));
        QTRY_VERIFY(!window.findChild<pos::DatePicker*>());

        auto time = pos::pickTime({.shown = QTime(9, 5)}, clock_);
        QTest::qWait(50);
        QVERIFY(pos::test::grabToPng(&window, path_ + QStringLiteral("/kit_time_picker.png")));
        window.findChild<pos::TimePicker*>()->findChild<QPushButton*>("cancelButton")->click();
        QCoro::waitFor(std::move(time));
    }

private:
    QString path_;
    pos::test::FakeClock clock_;
};

POS_TEST(KitPicturesTest)
#include "kit_pictures_test.moc"
#include "support/ui/overlays.h"
