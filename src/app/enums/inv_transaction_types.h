#pragma once

#include <QString>

enum class InvTransactionTypes {
    init,
    add,
    issue,
    pos,
    damage,
    salesreturn,
    purchasereturn,
    recouncile
};

// The wire code ("INIT", …) and the Arabic label of each kind.
QString invTransactionCode(InvTransactionTypes type);
QString invTransactionLabel(InvTransactionTypes type);

// The kind whose code equals the text exactly; any other text, the empty one included, is issue.
InvTransactionTypes getInvTransactionType(const QString& code);
