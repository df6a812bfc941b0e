#pragma once

#include "platform/core/document/page.h"

#include <QStringList>

// Reading a laid-out page the way its reader sees it.
namespace page_reading {

// The texts of `size` grouped by the line they stand on, top down, each row from the left edge:
// the rows of a table.
QList<QStringList> rowsOf(const pos::document::Page& page, qreal size);
// Where the ink of a text ends on the right and starts on the left, in page points.
qreal inkRight(const pos::document::PlacedText& text);
qreal inkLeft(const pos::document::PlacedText& text);
// The right edge of the printable area.
qreal printableRight(const pos::document::Page& page, qreal margin);

} // namespace page_reading
