#pragma once

#include <QString>

enum class MasterDataKeys { suppliers, tables, waiters, units, clientType, store };

// The type text that the master-data requests carry for each kind.
QString masterDataRequestType(MasterDataKeys key);
