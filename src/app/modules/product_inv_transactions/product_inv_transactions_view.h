#pragma once

#include "app/models/inventory/inventory_transaction_model.h"
#include "app/models/order/order_details_model.h"
#include "platform/core/observable.h"

#include <QWidget>
#include <vector>

class ProductInvTransactionsController;
class QVBoxLayout;

namespace pos {
class BarChart;
class DataTable;
class DateRangeFilter;
} // namespace pos

// One product's stock and sales under the wide bar: the date filter with "بحث" and "تعديل", two
// rows of figures, then the sales and the movements, each a table beside its chart. An indicator
// stands in for the page until the first reply, and for the movements table while a reload runs.
class ProductInvTransactionsView : public QWidget {
    Q_OBJECT
public:
    ProductInvTransactionsView();
    ~ProductInvTransactionsView() override;

    ProductInvTransactionsController* controller() const { return controller_; }
    pos::DateRangeFilter* dates() const { return dates_; }
    pos::DataTable* salesTable() const { return salesTable_; }
    pos::DataTable* detailsTable() const { return detailsTable_; }
    // The charts while there are lines to draw.
    pos::BarChart* salesChart() const { return salesChart_; }
    pos::BarChart* stockChart() const { return stockChart_; }
    // Whether the movements table shows its indicator.
    bool detailsLoading() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* _buildFilters();
    QWidget* _buildStatisticCard(const QString& title, const QString& value, const QColor& color,
                                 const QString& icon);
    QWidget* _buildProductInfo();
    QWidget* _buildSalesList();
    QWidget* _buildSailesChart();
    QWidget* _buildDetailsList();
    QWidget* _buildStockChart();
    QWidget* cards();
    void showPage();
    void showReply();
    void editProduct();
    void fitRows();

    ProductInvTransactionsController* controller_;
    pos::DateRangeFilter* dates_ = nullptr;
    QWidget* page_ = nullptr;
    QVBoxLayout* replyColumn_ = nullptr;
    QWidget* reply_ = nullptr;
    // The sales row and the movements row, each half the window high.
    QWidget* salesRow_ = nullptr;
    QWidget* stockRow_ = nullptr;
    QWidget* details_ = nullptr;
    pos::DataTable* salesTable_ = nullptr;
    pos::DataTable* detailsTable_ = nullptr;
    pos::BarChart* salesChart_ = nullptr;
    pos::BarChart* stockChart_ = nullptr;
    // Until a first reply, or while the first request runs.
    pos::Observable<bool> waitingForReply_{true};
    // The lines of the reply shown, for the tables' models.
    pos::Observable<std::vector<OrderDetailsLine>> sales_;
    pos::Observable<std::vector<InventoryTransactionDetailModel>> stock_;
};
