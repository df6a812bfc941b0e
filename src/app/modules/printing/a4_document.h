#pragma once

#include "app/modules/printing/print_texts.h"
#include "platform/core/document/document.h"

struct InventoryTransactionModel;

// The inventory transaction document: 8 pt throughout, for a page of a4Width with a4Margin on
// every side.
namespace a4_document {

// 210 mm and 5 mm, in points.
inline constexpr qreal a4Width = 210 / 25.4 * 72;
inline constexpr qreal a4Margin = 5 / 25.4 * 72;

// Each line's total is its unit cost times its quantity, and the totals row adds those up.
// Throws pos::PrintError for a unit whose "value" is not a number.
pos::document::Block inventoryDocument(const InventoryTransactionModel& transaction,
                                       const print_texts::VendorTexts& vendor);

} // namespace a4_document
