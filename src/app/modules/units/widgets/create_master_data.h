#pragma once

#include "app/enums/master_data_keys.h"
#include "app/models/inventory/master_code_model.h"

#include <QWidget>
#include <functional>
#include <optional>

class CreateMasterDataState;
class QHBoxLayout;

// The form of one master-data entry, in a bottom sheet. It closes itself once the entry is
// stored, or at once on "الغاء".
class CreateMasterData : public QWidget {
    Q_OBJECT
public:
    CreateMasterData(MasterDataKeys masterDataKey, std::optional<MasterCodeModel> entry,
                     std::function<void()> onSaved, QWidget* parent = nullptr);

    CreateMasterDataState& state() const { return *state_; }

private:
    void rebuildParentChoice();

    CreateMasterDataState* state_;
    QWidget* parentChoice_ = nullptr;
};
