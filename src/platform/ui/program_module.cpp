#include "platform/ui/program_module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace pos {

QFunctionPointer programModuleEntry(const char* name, const char* entry, QString* failure) {
    // A QLibrary going out of scope leaves its library loaded.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/") +
                    QLatin1String(name));
    const QFunctionPointer found = module.resolve(entry);
    if (!found && failure)
        *failure = module.errorString();
    return found;
}

} // namespace pos
