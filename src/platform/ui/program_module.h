#pragma once

// Modules built beside the program: "lib<name>.so" in "lib" beside the program's folder (src/,
// tests/, bench/ of the build). Each keeps a library the first screen does not need out of the
// process until it is first used.
#include <QString>
#include <QtGlobal>

namespace pos {

// Loads the module `name` (once; it stays loaded) and finds its entry point `entry`. Null when
// either cannot be found; `failure` then says why.
QFunctionPointer programModuleEntry(const char* name, const char* entry, QString* failure);

} // namespace pos
