#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace pos::document {

// The document font, Cairo Regular, compiled into the resources and registered at the first
// call. Throws PrintError when it cannot be registered.
QFont documentFont(qreal size);
// Registers the document font once; its family, or empty when it could not be registered.
QString documentFontFamily();
// The file the document font comes from; the interface's own font loading skips it.
QString documentFontFile();

// Where texts are measured: 72 dots an inch, so one unit is one point.
const QPaintDevice& measuringDevice();

} // namespace pos::document
