#pragma once

#include "app/data/online/response_model.h"
#include "app/models/field_types.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

// One master-data entry as the store request takes it.
struct EntryDraft {
    QString code;
    // The kind's request text.
    QString key;
    QString name;
    qint64 parentId = 0;
    QString value;
    // None creates the entry.
    OptInt id = {};
};

// Sends the entry for the form `form`, whose `saving` holds while it is on its way. Gives the
// reply once the back-end has stored it; a refusal shows the back-end's message and a failure
// "حدث خطأ ما", each giving none, as does a form that has gone meanwhile.
QCoro::Task<std::optional<ResponseModel>> storeEntry(EntryDraft draft, QObject* form,
                                                     pos::Observable<bool>& saving);
