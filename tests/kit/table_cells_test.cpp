#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/marked_text_delegate.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/core/widgets/text_fit.h"
#include "support/core/test_registry.h"

#include <QAbstractItemModelTester>
#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyleOptionHeader>
#include <QTest>

namespace {

// A few rows behind the cells: a code, a name, an on/off state, whether the row may be deleted
// and whether a request for it is running.
class Rows : public QAbstractTableModel {
public:
    enum Column { codeColumn, nameColumn, actionsColumn, priceColumn, columnTotal };
    enum Role { activeRole = Qt::UserRole + 1, removableRole, idleRole };
    struct Row {
        QString code;
        QString name;
        bool active = false;
        bool removable = true;
        bool idle = true;
    };

    explicit Rows(std::vector<Row> rows)
        : rows_(std::move(rows)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columnTotal;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const Row& row = rows_[size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            if (index.column() == codeColumn)
                return row.code;
            if (index.column() == nameColumn)
                return row.name;
            if (index.column() == priceColumn)
                return QStringLiteral("12.5");
            return {};
        case activeRole:
            return row.active;
        case removableRole:
            return row.removable;
        case idleRole:
            return row.idle;
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const QStringList headings{QStringLiteral("الكود"), QStringLiteral("الاسم"),
                                          QString(), QStringLiteral("السعر")};
        return headings.value(section);
    }

    void remove(int row) {
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
    }
    void setActive(int row, bool active) {
        rows_[size_t(row)].active = active;
        Q_EMIT dataChanged(index(row, actionsColumn), index(row, actionsColumn), {activeRole});
    }

private:
    std::vector<Row> rows_;
};

using W = pos::ColumnWidth;

} // namespace

class TableCellsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        log_.clear();
        rows_ = std::make_unique<Rows>(std::vector<Rows::Row>{
            {QStringLiteral("A-1"), QStringLiteral("شاي"), true},
            {QStringLiteral("A-2"), QStringLiteral("قهوة بالحليب"), false, false},
            {QStringLiteral("A-3"), QStringLiteral("عصير"), false, true, false},
        });
        tester_ = std::make_unique<QAbstractItemModelTester>(
            rows_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        table_ = std::make_unique<pos::DataTable>(
            std::vector<W>{W::medium, W::large, W::large, W::small}, 600, 56);
        table_->setLayoutDirection(Qt::RightToLeft);
        table_->setModel(rows_.get());
        table_->setItemDelegateForColumn(
            Rows::codeColumn,
            new pos::ActionCellDelegate(
                {pos::CellPart::textButton({}, [this](int row) { note("code", row); })},
                table_.get()));
        table_->setItemDelegateForColumn(Rows::nameColumn,
                                         new pos::SelectableTextDelegate(table_.get()));
        auto deleteIcon =
            pos::CellPart::iconButton(QStringLiteral("delete"), pos::redColor, [this](int row) {
                note("delete", row);
                rows_->remove(row);
            });
        deleteIcon.shownRole = Rows::removableRole;
        auto toggle = pos::CellPart::switchButton(
            Rows::activeRole, [this](int row, bool wished) { note(wished ? "on" : "off", row); });
        toggle.enabledRole = Rows::idleRole;
        actions_ = new pos::ActionCellDelegate(
            {toggle,
             pos::CellPart::textButton(QStringLiteral("تعديل"),
                                       [this](int row) { note("edit", row); }),
             deleteIcon},
            table_.get());
        table_->setItemDelegateForColumn(Rows::actionsColumn, actions_);
        table_->resize(800, 400);
        table_->show();
        QVERIFY(QTest::qWaitForWindowExposed(table_.get()));
    }
    void cleanup() {
        table_.reset();
        tester_.reset();
        rows_.reset();
    }

    // Every control runs its action with its row on a click, and a click beside the controls
    // runs nothing.
    void aClickRunsItsControl_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("part"); // the n-th part the cell shows
        QTest::addColumn<QString>("ran");
        QTest::newRow("text button with the cell's text") << int(Rows::codeColumn) << 0 << "code 0";
        QTest::newRow("switch asks for the other state")
            << int(Rows::actionsColumn) << 0 << "off 0";
        QTest::newRow("text button") << int(Rows::actionsColumn) << 1 << "edit 0";
        QTest::newRow("icon button") << int(Rows::actionsColumn) << 2 << "delete 0";
        QTest::newRow("beside the controls") << int(Rows::actionsColumn) << -1 << "";
    }
    void aClickRunsItsControl() {
        QFETCH(int, column);
        QFETCH(int, part);
        QFETCH(QString, ran);
        const QModelIndex cell = rows_->index(0, column);
        const QPoint at = part < 0 ? cellRect(cell).topLeft() + QPoint(3, 3) : partAt(cell, part);
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(log_.join(','), ran);
    }

    // Controls read right to left like the row: the switch first, on the right.
    void partsReadRightToLeft() {
        const auto placed = actions_->place(option(rows_->index(0, Rows::actionsColumn)),
                                            rows_->index(0, Rows::actionsColumn));
        QCOMPARE(placed.size(), size_t(3));
        QVERIFY(placed[0].rect.left() > placed[1].rect.right());
        QVERIFY(placed[1].rect.left() > placed[2].rect.right());
    }

    // Enter presses the first control of the current cell, for its row.
    void enterPressesTheCurrentCell_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("ran");
        QTest::newRow("code") << 1 << int(Rows::codeColumn) << "code 1";
        QTest::newRow("actions") << 1 << int(Rows::actionsColumn) << "on 1";
        QTest::newRow("a request running") << 2 << int(Rows::actionsColumn) << "";
        QTest::newRow("a plain cell") << 1 << int(Rows::priceColumn) << "";
    }
    void enterPressesTheCurrentCell() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, ran);
        table_->setFocus();
        table_->setCurrentIndex(rows_->index(row, column));
        QTest::keyClick(table_.get(), Qt::Key_Return);
        QCOMPARE(log_.join(','), ran);
    }

    // A row may hide a control (no delete icon where a row cannot go) or hold it back while its
    // request runs; a switch shows the model's state, so it moves when the screen changes it.
    void rowsShapeTheirControls() {
        QCOMPARE(place(1).size(), size_t(2));
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {},
                          partAt(rows_->index(2, Rows::actionsColumn), 0));
        QVERIFY(log_.isEmpty());

        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {},
                          partAt(rows_->index(1, Rows::actionsColumn), 0));
        QCOMPARE(log_, QStringList{"on 1"});
        QVERIFY(!rows_->index(1, 0).data(Rows::activeRole).toBool());
        rows_->setActive(1, true);
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {},
                          partAt(rows_->index(1, Rows::actionsColumn), 0));
        QCOMPARE(log_, (QStringList{"on 1", "off 1"}));
    }

    // The action may take its row away; the next row moves up and works as before.
    void anActionMayRemoveItsRow() {
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {},
                          partAt(rows_->index(0, Rows::actionsColumn), 2));
        QCOMPARE(rows_->rowCount(), 2);
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {},
                          partAt(rows_->index(0, Rows::codeColumn), 0));
        QCOMPARE(log_, (QStringList{"delete 0", "code 0"}));
    }

    // A press that slides off its control before the release runs nothing.
    void aReleaseElsewhereRunsNothing() {
        const QModelIndex cell = rows_->index(0, Rows::actionsColumn);
        QTest::mousePress(table_->viewport(), Qt::LeftButton, {}, partAt(cell, 1));
        QTest::mouseRelease(table_->viewport(), Qt::LeftButton, {}, partAt(cell, 2));
        QVERIFY(log_.isEmpty());
    }

    // A click lays a read-only line over the name with the text selected for copying; it goes
    // with the focus, and Enter on the current name cell opens it too.
    void selectableText() {
        const QModelIndex name = rows_->index(1, Rows::nameColumn);
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, cellRect(name).center());
        auto* line = qobject_cast<QLineEdit*>(table_->indexWidget(name));
        QVERIFY(line);
        QVERIFY(line->isReadOnly());
        QCOMPARE(line->selectedText(), QStringLiteral("قهوة بالحليب"));
        QTRY_VERIFY(line->hasFocus());

        const QModelIndex other = rows_->index(0, Rows::nameColumn);
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, cellRect(other).center());
        QTRY_VERIFY(!table_->indexWidget(name));
        QVERIFY(table_->indexWidget(other));

        QTest::keyClick(table_->indexWidget(other), Qt::Key_Escape);
        QTRY_VERIFY(!table_->indexWidget(other));
        table_->setCurrentIndex(name);
        QTest::keyClick(table_.get(), Qt::Key_Return);
        QVERIFY(table_->indexWidget(name));

        // The row going away takes its line with it.
        rows_->remove(1);
        QTRY_VERIFY(!table_->findChild<QLineEdit*>(QStringLiteral("selectableText")));
    }

    // The cells' delegates watch the table but are not its editors: Tab still moves the current
    // cell, and the table losing the focus closes nothing of theirs.
    void theTablesOwnKeysReachIt() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
        table_->activateWindow();
        table_->setFocus();
        QTRY_VERIFY(table_->hasFocus());
        table_->setCurrentIndex(rows_->index(0, Rows::codeColumn));
        QTest::keyClick(table_.get(), Qt::Key_Tab);
        QCOMPARE(table_->currentIndex(), rows_->index(0, Rows::nameColumn));
        table_->clearFocus();
        QVERIFY(!table_->hasFocus());
    }

    // The row the screen picks shows in the kit's green, the others stay white; a tap on a
    // row picks nothing by itself.
    void thePickedRow() {
        const QModelIndex price = rows_->index(1, Rows::priceColumn);
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, cellRect(price).center());
        QCOMPARE(table_->pickedRow(), std::nullopt);

        table_->setPickedRow(1);
        QCOMPARE(table_->pickedRow(), std::optional(1));
        const QImage shot = table_->viewport()->grab().toImage();
        const auto colourAt = [&](int row) {
            const QRect cell = cellRect(rows_->index(row, Rows::priceColumn));
            return QColor(shot.pixel(cell.left() + 2, cell.top() + 2));
        };
        const QColor picked = colourAt(1);
        QVERIFY2(picked.green() > picked.red() + 15 && picked.green() > picked.blue() + 15,
                 qPrintable(picked.name()));
        QCOMPARE(colourAt(0), QColor(Qt::white));

        table_->setPickedRow(std::nullopt);
        QVERIFY(!table_->selectionModel()->hasSelection());
    }

    // A caption wider than its column goes on over two lines, and the heading row grows to hold
    // it, instead of the caption being cut at both ends; widened again, the row is one line.
    void aLongCaptionWraps() {
        QStandardItemModel model(1, 2);
        model.setHorizontalHeaderLabels({QStringLiteral("عداد التوصيل"), QStringLiteral("الاسم")});
        pos::DataTable table({W::small, W::large}, 200, 40);
        table.setModel(&model);
        table.resize(800, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QHeaderView* heading = table.horizontalHeader();
        const int oneLine = heading->height();
        const int lineHeight = heading->fontMetrics().height();

        table.resize(200, 300);
        QTRY_VERIFY(heading->height() >= oneLine + lineHeight);
        table.resize(800, 300);
        QTRY_COMPARE(heading->height(), oneLine);
    }

    // A narrow column still holds its caption's longest word: wrapped, "عامل التوصيل" keeps the
    // alef of "التوصيل"; the others give it the room, and the row still fills the table.
    void aColumnHoldsItsCaptionsLongestWord() {
        QStandardItemModel model(1, 4);
        model.setHorizontalHeaderLabels({QStringLiteral("عامل التوصيل"), QStringLiteral("الاسم"),
                                         QStringLiteral("العنوان"), QStringLiteral("الهاتف")});
        pos::DataTable table({W::small, W::large, W::large, W::large}, 200, 40);
        table.setModel(&model);
        table.resize(300, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QHeaderView* heading = table.horizontalHeader();
        const int word = heading->fontMetrics().horizontalAdvance(QStringLiteral("التوصيل"));
        QStyleOptionHeader section;
        section.initFrom(heading);
        section.rect = QRect(0, 0, table.columnWidth(0), heading->height());
        section.text = QStringLiteral("عامل التوصيل");
        const QRect room =
            heading->style()->subElementRect(QStyle::SE_HeaderLabel, &section, heading);
        QVERIFY2(room.width() >= word, qPrintable(QString::number(room.width())));
        int sum = 0;
        for (int c = 0; c < 4; ++c)
            sum += table.columnWidth(c);
        QCOMPARE(sum, table.viewport()->width());
        QVERIFY(table.columnWidth(1) > table.columnWidth(0));
    }

    // A cell ending in the mark draws the mark, and only it, in the mark's colour.
    void aMarkTakesItsOwnColour() {
        const QString mark = QStringLiteral("  (مجدول)");
        QStandardItemModel model(2, 1);
        model.setItem(0, new QStandardItem(QStringLiteral("لم يتم الدفع") + mark));
        model.setItem(1, new QStandardItem(QStringLiteral("لم يتم الدفع")));
        pos::DataTable table({W::large}, 200, 48);
        table.setModel(&model);
        table.setItemDelegate(new pos::MarkedTextDelegate({mark, Qt::red, 14}, &table));
        table.resize(400, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QImage shown = table.viewport()->grab().toImage();
        const auto inkIn = [&shown](const QRect& cell, bool red) {
            int count = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    const bool reddish = c.red() > 180 && c.green() < 100 && c.blue() < 100;
                    const bool dark = qGray(c.rgb()) < 100;
                    count += red ? reddish : dark;
                }
            return count;
        };
        const QRect marked = table.visualRect(model.index(0, 0));
        const QRect plain = table.visualRect(model.index(1, 0));
        QVERIFY(inkIn(marked, true) > 20);
        QVERIFY(inkIn(marked, false) > 20);
        QCOMPARE(inkIn(plain, true), 0);
        QVERIFY(inkIn(plain, false) > 20);
    }

private:
    void note(const char* what, int row) {
        log_ << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(row);
    }
    QRect cellRect(const QModelIndex& index) const { return table_->visualRect(index); }
    QStyleOptionViewItem option(const QModelIndex& index) const {
        QStyleOptionViewItem option;
        option.rect = cellRect(index);
        option.direction = table_->layoutDirection();
        option.font = table_->font();
        return option;
    }
    std::vector<pos::ActionCellDelegate::Placed> place(int row) const {
        const QModelIndex cell = rows_->index(row, Rows::actionsColumn);
        return actions_->place(option(cell), cell);
    }
    QPoint partAt(const QModelIndex& cell, int n) const {
        auto* delegate = static_cast<pos::ActionCellDelegate*>(table_->itemDelegateForIndex(cell));
        return delegate->place(option(cell), cell).at(size_t(n)).rect.center();
    }

    std::unique_ptr<Rows> rows_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
    std::unique_ptr<pos::DataTable> table_;
    pos::ActionCellDelegate* actions_ = nullptr;
    QStringList log_;
};

// How much room a cell's text needs on a number of lines.
using pos::MeasuredWord;

Q_DECLARE_METATYPE(std::vector<MeasuredWord>)

class TextFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leastWidthInLines_data() {
        QTest::addColumn<std::vector<MeasuredWord>>("words");
        QTest::addColumn<int>("lines");
        QTest::addColumn<qreal>("least");
        const std::vector<MeasuredWord> three{{30, 5}, {30, 5}, {30, 0}};
        QTest::newRow("one word on any lines") << std::vector<MeasuredWord>{{42.3, 0}} << 2 << 43.0;
        QTest::newRow("three words on one line") << three << 1 << 100.0;
        QTest::newRow("three words on two lines") << three << 2 << 65.0;
        QTest::newRow("three words on three lines") << three << 3 << 30.0;
        QTest::newRow("more lines than words") << three << 5 << 30.0;
        // A long word and two short ones: the long word holds a line alone.
        QTest::newRow("uneven words")
            << std::vector<MeasuredWord>{{20, 5}, {80, 5}, {20, 0}} << 2 << 105.0;
        // The name, a break, the phone: two lines are the two given lines.
        const std::vector<MeasuredWord> broken{{40, 5}, {30, 0, true}, {90, 0}};
        QTest::newRow("a line break on two lines") << broken << 2 << 90.0;
        QTest::newRow("a line break on three lines") << broken << 3 << 90.0;
        // No width brings a break onto one line: the widest word is the best there is.
        QTest::newRow("a line break on one line") << broken << 1 << 90.0;
    }
    void leastWidthInLines() {
        QFETCH(std::vector<MeasuredWord>, words);
        QFETCH(int, lines);
        QFETCH(qreal, least);
        QCOMPARE(pos::leastWidthInLines(words, lines), least);
    }

    // A mark in a larger face is measured in it; a line break ends the word before it.
    void measuresMarksAndBreaks() {
        QFont font;
        font.setPointSizeF(10);
        const QString text = QStringLiteral("لم يتم الدفع  (مجدول)");
        const auto plain = pos::measuredWords(text, font);
        QTextCharFormat larger;
        larger.setFontPointSize(20);
        const int mark = int(text.indexOf(QLatin1Char('(')));
        const auto marked =
            pos::measuredWords(text, font, {{mark - 2, int(text.size()) - mark + 2, larger}});
        QCOMPARE(plain.size(), size_t(4));
        QCOMPARE(marked.size(), size_t(4));
        QCOMPARE(marked[0].width, plain[0].width);
        QVERIFY(marked[3].width > 1.5 * plain[3].width);
        QVERIFY(marked[2].gapAfter > plain[2].gapAfter);

        const auto lines = pos::measuredWords(QStringLiteral("سارة\n0100"), font);
        QCOMPARE(lines.size(), size_t(2));
        QVERIFY(lines[0].lineEndsAfter);
        QCOMPARE(lines[0].gapAfter, 0.0);
    }
};

POS_TEST(TableCellsTest)
POS_TEST(TextFitTest)
#include "table_cells_test.moc"
