#include "platform/core/list_model.h"
#include "support/core/test_registry.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

namespace {

// A cart-like list: a name and a quantity a row.
struct Line {
    QString name;
    int quantity = 1;
};

class Lines : public pos::ListModel<Line> {
protected:
    int columns() const override { return 2; }
    QVariant rowData(const Line& line, int column, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return column == 0 ? QVariant(line.name) : QVariant(line.quantity);
    }
};

QString shown(const Lines& lines) {
    QStringList rows;
    for (int row = 0; row < lines.rowCount(); ++row)
        rows << lines.index(row, 0).data().toString() + QLatin1Char('x') +
                    lines.index(row, 1).data().toString();
    return rows.join(QLatin1Char(' '));
}

// The selected rows' names, and the current index's row.
QString selection(const QItemSelectionModel& selection) {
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
        QItemSelectionModel chosen(&lines);
        lines.setRows(
            {{QStringLiteral("tea")}, {QStringLiteral("cake")}, {QStringLiteral("juice")}});
        chosen.setCurrentIndex(lines.index(1, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(selection(chosen), QStringLiteral("cake@1"));

        QSignalSpy changed(&lines, &QAbstractItemModel::dataChanged);
        QVERIFY(lines.editAt(1, [](Line& line) { line.quantity = 3; }));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), lines.index(1, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), lines.index(1, 1));
        QCOMPARE(shown(lines), QStringLiteral("teax1 cakex3 juicex1"));
        QCOMPARE(selection(chosen), QStringLiteral("cake@1"));

        QVERIFY(lines.insertAt(0, {QStringLiteral("water")}));
        QCOMPARE(selection(chosen), QStringLiteral("cake@2"));
        QVERIFY(lines.append({QStringLiteral("soup"), 2}));
        QVERIFY(lines.replaceAt(3, {QStringLiteral("lemonade"), 4}));
        QVERIFY(lines.removeAt(0));
        QCOMPARE(shown(lines), QStringLiteral("teax1 cakex3 lemonadex4 soupx2"));
        QCOMPARE(selection(chosen), QStringLiteral("cake@1"));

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
        QVERIFY(!lines.editAt(1, [](Line& line) { line.quantity = 9; }));
        QVERIFY(!lines.replaceAt(-1, {}));
        QVERIFY(!lines.removeAt(1));
        QVERIFY(!lines.insertAt(2, {}));
        QCOMPARE(changed.count() + inserted.count() + removed.count(), 0);
        QCOMPARE(shown(lines), QStringLiteral("teax1"));
        QCOMPARE(lines.data(lines.index(0, 2)), QVariant());
    }
};

POS_TEST(ListModelTest)
#include "list_model_test.moc"
