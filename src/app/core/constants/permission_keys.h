#pragma once

#include <QString>

// The names a role's modules text grants and checkPermission asks for. No other place writes them.
namespace permission {
inline const QString admin = QStringLiteral("admin");
inline const QString supervisor = QStringLiteral("supervisor");
inline const QString cashier = QStringLiteral("cashier");
inline const QString callcenter = QStringLiteral("callcenter");
inline const QString dataentry = QStringLiteral("dataentry");
} // namespace permission
