/*
 * Checks the list model that backs the tables: edits by row, refusal of rows that do not exist,
 * and columns that describe their cells and headings. The edit tests run a real selection model
 * and signal spies on the list, because views rely on its signals as much as on its contents. The
 * helpers turn rows and selection into short texts, so that one comparison covers the whole state.
 * The column tests use a second list with one plain column and one that answers a role of its own.
 */
#include "platform/core/list_model.h"
#include "support/core/test_registry.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// A cart-like list: a name and a quantity a row.
struct Line {
    QString name;
    // The default lets a test write a row as a name alone, which then shows as "teax1".
    int quantity = 1;
};

class Lines : public pos::ListModel<Line> {
public:
    Lines()
        : ListModel({{QStringLiteral("name"), [](const Line& line) { return line.name; }},
                     {QStringLiteral("quantity"),
                      [](const Line& line) { return QString::number(line.quantity); }}}) {}
};

// Writes each row as its name, an x and its quantity, read through the model's cells as a view
// would: "teax1 cakex3".
QString shown(const Lines& lines) {
    QStringList rows;
    for (int row = 0; row < lines.rowCount(); ++row)
        rows << lines.index(row, 0).data().toString() + QLatin1Char('x') +
                    lines.index(row, 1).data().toString();
    return rows.join(QLatin1Char(' '));
}

// The selected rows' names, and the current index's row.
QString selection(const QItemSelectionModel& selection) {
    // Gives "cake@1" for one selected row and "@-1" for none, as an invalid index has row -1.
    // selectedRows lists only rows selected across all their columns.
    QStringList names;
    for (const QModelIndex& row : selection.selectedRows())
        names << row.data().toString();
    return names.join(QLatin1Char(',')) + QLatin1Char('@') +
           QString::number(selection.currentIndex().row());
}

} // namespace

class ListModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Edits by row keep the view's selection and current index on the same record; only a whole
    // reload drops them.
    void rowEditsKeepTheSelection() {
        Lines lines;
        QAbstractItemModelTester tester(&lines,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Follows the rows purely through the signals that the list sends, so a missing or wrong
        // one shows up as a selection on the wrong record.
        QItemSelectionModel chosen(&lines);
        lines.setRows(
            {{QStringLiteral("tea")}, {QStringLiteral("cake")}, {QStringLiteral("juice")}});
        // The Rows flag widens the selection to the whole row, which selection() needs in order to
        // see it.
        chosen.setCurrentIndex(lines.index(1, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(selection(chosen), QStringLiteral("cake@1"));

        QSignalSpy changed(&lines, &QAbstractItemModel::dataChanged);
        QVERIFY(lines.editAt(1, [](Line& line) { line.quantity = 3; }));
        // One edit sends one signal, and it spans the row from its first column to its last, since
        // an edit may change any cell.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), lines.index(1, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), lines.index(1, 1));
        QCOMPARE(shown(lines), QStringLiteral("teax1 cakex3 juicex1"));
        QCOMPARE(selection(chosen), QStringLiteral("cake@1"));

        // A row put in above moves cake from 1 to 2, and the selection has to move with it.
        QVERIFY(lines.insertAt(0, {QStringLiteral("water")}));
        QCOMPARE(selection(chosen), QStringLiteral("cake@2"));
        QVERIFY(lines.append({QStringLiteral("soup"), 2}));
        // The rows are now water, tea, cake, juice and soup, so 3 is juice. Removing water then
        // brings cake back to row 1.
        QVERIFY(lines.replaceAt(3, {QStringLiteral("lemonade"), 4}));
        QVERIFY(lines.removeAt(0));
        QCOMPARE(shown(lines), QStringLiteral("teax1 cakex3 lemonadex4 soupx2"));
        QCOMPARE(selection(chosen), QStringLiteral("cake@1"));

        // A reload drops the selection even though tea was in the list before.
        lines.setRows({{QStringLiteral("tea")}});
        QCOMPARE(selection(chosen), QStringLiteral("@-1"));
    }

    // An edit of a row that is not there changes nothing and tells nobody.
    void missingRowsAreRefused() {
        Lines lines;
        QAbstractItemModelTester tester(&lines,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        lines.setRows({{QStringLiteral("tea")}});
        QSignalSpy changed(&lines, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&lines, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&lines, &QAbstractItemModel::rowsRemoved);
        // The list has one row, so 1 is just past it for an edit or a removal; for an insertion, 2
        // is the first place beyond the end.
        QVERIFY(!lines.editAt(1, [](Line& line) { line.quantity = 9; }));
        QVERIFY(!lines.replaceAt(-1, {}));
        QVERIFY(!lines.removeAt(1));
        QVERIFY(!lines.insertAt(2, {}));
        QCOMPARE(changed.count() + inserted.count() + removed.count(), 0);
        QCOMPARE(shown(lines), QStringLiteral("teax1"));
        // There are only two columns, so column 2 has no valid index and the answer is an empty
        // variant.
        QCOMPARE(lines.data(lines.index(0, 2)), QVariant());
    }

    // A table's columns are described once: each cell's text, alignment and other roles, and
    // each heading, come from its column; a role no column answers is nothing.
    void columnsDescribeEveryCell_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("answer");
        // The QVariant parameter gives every answer the type that the column was declared with; an
        // int or a bool streamed in directly would not match it.
        const auto row = [](const char* name, int column, int role, QVariant answer) {
            QTest::newRow(name) << column << role << answer;
        };
        row("text", 0, Qt::DisplayRole, QStringLiteral("tea"));
        row("centred by default", 0, Qt::TextAlignmentRole, int(Qt::AlignCenter));
        row("no text: an empty one", 1, Qt::DisplayRole, QString());
        row("aligned where the view puts it", 1, Qt::TextAlignmentRole, QVariant());
        // The row's quantity is 2, and the column answers whether it is above 1.
        row("its own role", 1, Qt::CheckStateRole, true);
        row("a role it does not answer", 1, Qt::ToolTipRole, QVariant());
        row("a column without roles", 0, Qt::CheckStateRole, QVariant());
    }
    void columnsDescribeEveryCell() {
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, answer);
        const auto lines = described();
        QCOMPARE(lines->data(lines->index(0, column), role), answer);
    }
    void headingsComeFromTheColumns() {
        const auto lines = described();
        QCOMPARE(lines->headerData(0, Qt::Horizontal), QVariant(QStringLiteral("name")));
        // A column without a heading answers with an empty text, while column 2, which does not
        // exist, answers with nothing at all.
        QCOMPARE(lines->headerData(1, Qt::Horizontal), QVariant(QString()));
        QCOMPARE(lines->headerData(2, Qt::Horizontal), QVariant());
        QCOMPARE(lines->headerData(0, Qt::Vertical), QVariant());
        QCOMPARE(lines->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole), QVariant());
    }

private:
    // A named column, and one with neither heading nor text that answers a check state and
    // leaves the alignment to the view, over one row.
    static std::unique_ptr<pos::ListModel<Line>> described() {
        auto lines = std::make_unique<pos::ListModel<Line>>(pos::TableColumns<Line>{
            {QStringLiteral("name"), [](const Line& line) { return line.name; }},
            {.alignment = Qt::Alignment(), .roles = [](const Line& line, int role) {
                 // An invalid variant tells the model that this column has no answer for the role.
                 return role == Qt::CheckStateRole ? QVariant(line.quantity > 1) : QVariant();
             }}});
        lines->setRows({{QStringLiteral("tea"), 2}});
        return lines;
    }
};

POS_TEST(ListModelTest)
#include "list_model_test.moc"
