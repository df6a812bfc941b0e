#include "app/enums/inv_transaction_types.h"

#include <array>

namespace {

struct Kind {
    InvTransactionTypes type;
    const char* code;
    const char* label;
};

constexpr std::array<Kind, 8> kinds{{
    {InvTransactionTypes::init, "INIT", "رصيد افتتاحي"},
    {InvTransactionTypes::add, "ADD", "فاتورة شراء"},
    {InvTransactionTypes::issue, "ISSUE", "اذن صرف"},
    {InvTransactionTypes::pos, "POS", "نقطة بيع"},
    {InvTransactionTypes::damage, "DAMAGE", "هالك"},
    {InvTransactionTypes::salesreturn, "SALESRETURN", "مرتجع مبيعات"},
    {InvTransactionTypes::purchasereturn, "PURCHASERETURN", "مرتجع شراء"},
    {InvTransactionTypes::recouncile, "RECOUNCILE", "اعادة تقييم المخزون"},
}};

const Kind& kindOf(InvTransactionTypes type) {
    return kinds[static_cast<std::size_t>(type)];
}

} // namespace

QString invTransactionCode(InvTransactionTypes type) {
    return QString::fromLatin1(kindOf(type).code);
}

QString invTransactionLabel(InvTransactionTypes type) {
    return QString::fromUtf8(kindOf(type).label);
}

InvTransactionTypes getInvTransactionType(const QString& code) {
    for (const Kind& kind : kinds) {
        if (code == QLatin1String(kind.code))
            return kind.type;
    }
    return InvTransactionTypes::issue;
}
