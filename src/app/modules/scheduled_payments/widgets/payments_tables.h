#pragma once

#include <QString>

class ScheduledPaymentsController;

namespace pos {
class DataTable;
}

// The instalments' table (tab "الدفعات") and the scheduled orders' table (tab "الطلبات").
pos::DataTable* paymentsTable(ScheduledPaymentsController& controller);
pos::DataTable* scheduledOrdersTable(ScheduledPaymentsController& controller);

// What the instalment table's "نسبة الدفعة" shows: two decimals and " %"; empty when the ratio
// is not a number (an order amount of 0).
QString ratioText(double ratio);
