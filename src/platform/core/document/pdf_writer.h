#pragma once

#include "platform/core/document/page.h"

#include <QByteArray>
#include <QString>

class QPainter;

namespace pos::document {

// Paints the page with its top left corner at the painter's origin, one unit a point.
void paint(const Page& page, QPainter& painter);

// The page as a PDF of one page of its own size, titled `title`, the font embedded.
QByteArray pdf(const Page& page, const QString& title);

} // namespace pos::document
