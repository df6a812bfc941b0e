#pragma once

#include "app/enums/master_data_keys.h"
#include "app/models/inventory/master_code_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The form of one master-data entry, new or edited. For units it also holds the value and the
// unit it is derived from; every other kind sends its stored value unchanged.
class CreateMasterDataState : public QObject {
    Q_OBJECT
public:
    CreateMasterDataState(MasterDataKeys masterDataKey, std::optional<MasterCodeModel> entry,
                          std::function<void()> onSaved, QObject* parent = nullptr);

    // The active entries of the kind, offered as parent (units); an edited entry's parent among
    // them is chosen.
    QCoro::Task<> loadEntries();
    // Sends the entry once the form passes. Stored: onSaved, then saved(). Refused: the
    // back-end's message, and the form stays.
    QCoro::Task<> save();

    bool isUnits() const { return masterDataKey_ == MasterDataKeys::units; }
    const std::optional<MasterCodeModel>& entry() const { return entry_; }
    const std::optional<QString>& name() const { return name_; }
    const std::optional<QString>& code() const { return code_; }
    const std::optional<QString>& value() const { return value_; }

    void setName(const QString& name) { name_ = name; }
    void setCode(const QString& code) { code_ = code; }
    // A unit's value, as a number's text: the field passes only text that reads as one.
    void setValue(const QString& value) { value_ = value; }
    void chooseParent(const MasterCodeModel& entry) { parent.set(entry); }

    pos::Observable<std::vector<MasterCodeModel>> entries;
    pos::Observable<std::optional<MasterCodeModel>> parent{std::nullopt};
    pos::Observable<bool> saving{false};
    pos::FormKey formKey;

Q_SIGNALS:
    void saved();

private:
    MasterDataKeys masterDataKey_;
    std::optional<MasterCodeModel> entry_;
    std::function<void()> onSaved_;
    std::optional<QString> name_;
    std::optional<QString> code_;
    std::optional<QString> value_;
};
