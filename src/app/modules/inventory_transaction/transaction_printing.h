#pragma once

struct InventoryTransactionModel;

// Starts the A4 document of a transaction without waiting for it; a print that fails is told
// to the user and its cause logged.
void printTransaction(const InventoryTransactionModel& transaction);
