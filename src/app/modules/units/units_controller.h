#pragma once

#include "app/enums/master_data_keys.h"

#include <QObject>

class UnitsController : public QObject {
    Q_OBJECT
public:
    explicit UnitsController(MasterDataKeys masterDataKey, QObject* parent = nullptr);

    MasterDataKeys masterDataKey() const { return masterDataKey_; }

private:
    MasterDataKeys masterDataKey_;
};
