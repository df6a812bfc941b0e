#include "app/core/widgets/list_screen.h"

#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/core/widgets/white_background.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace pos {

namespace {

constexpr int kListRowHeight = 48;

} // namespace

DataTable* listTable(QAbstractItemModel* model, std::vector<ColumnWidth> widths,
                     std::vector<CellPart> actions) {
    const int actionsColumn = int(widths.size()) - 1;
    auto* table = new DataTable(std::move(widths), kListTableMinimumWidth, kListRowHeight);
    table->setModel(model);
    table->setItemDelegate(new SelectableTextDelegate(table));
    table->setItemDelegateForColumn(actionsColumn,
                                    new ActionCellDelegate(std::move(actions), table));
    return table;
}

QVBoxLayout* screenBody(QWidget* screen) {
    whiteBackground(screen);
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new CustomizedAppbar(true));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(16);
    column->addLayout(body, 1);
    return body;
}

QWidget* whileLoading(const Observable<bool>& isLoading, QWidget* content) {
    auto* stack = new QStackedWidget;
    auto* waiting = new QWidget;
    auto* centred = new QVBoxLayout(waiting);
    centred->addWidget(new ProgressIndicator, 0, Qt::AlignCenter);
    stack->addWidget(waiting);
    stack->addWidget(content);
    follow(isLoading, stack, [stack](bool loading) { stack->setCurrentIndex(loading ? 0 : 1); });
    return stack;
}

} // namespace pos
