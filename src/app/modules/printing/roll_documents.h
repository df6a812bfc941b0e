#pragma once

#include "app/modules/printing/print_texts.h"
#include "platform/core/document/document.h"

#include <QImage>

struct CloseShiftModel;

// The documents of the 70 mm receipt roll. Each is a right-to-left column in 8 pt (the item
// tables in 7 pt) for a page of rollWidth with rollMargin on every side.
namespace roll_documents {

// 70 mm and 5 mm, in points.
inline constexpr qreal rollWidth = 70 / 25.4 * 72;
inline constexpr qreal rollMargin = 5 / 25.4 * 72;

// The client receipt; the logo box only when `logo` is a picture. Throws pos::PrintError for an
// order without its list of lines and reading::ReadError for one without a readable
// "created_at".
pos::document::Block clientReceipt(const Order& order, const print_texts::VendorTexts& vendor,
                                   const QImage& logo);
// The kitchen ticket, with the same failures.
pos::document::Block kitchenTicket(const Order& order);
pos::document::Block closeShiftTicket(const CloseShiftModel& shift,
                                      const print_texts::VendorTexts& vendor);

} // namespace roll_documents
