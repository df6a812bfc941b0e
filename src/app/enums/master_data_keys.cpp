#include "app/enums/master_data_keys.h"

QString masterDataRequestType(MasterDataKeys key) {
    switch (key) {
    case MasterDataKeys::suppliers:
        return QStringLiteral("suppliers");
    case MasterDataKeys::tables:
        return QStringLiteral("dining_table");
    case MasterDataKeys::waiters:
        return QStringLiteral("waiter");
    case MasterDataKeys::units:
        return QStringLiteral("unit");
    case MasterDataKeys::clientType:
        return QStringLiteral("clientType");
    case MasterDataKeys::store:
        break;
    }
    return QStringLiteral("store");
}
