#pragma once

#include <QByteArray>
#include <QString>

namespace pos {

// The bytes of a compiled-in resource (":/fonts/..."), read in place when it is stored
// uncompressed: the bytes stay where the program holds them, and a change to the array copies
// them first. Empty when there is no such resource.
QByteArray resourceBytes(const QString& path);

} // namespace pos
