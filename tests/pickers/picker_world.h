#pragma once

#include "support/core/picker_backend.h"
#include "support/core/recording_dialogs.h"

namespace pickers {

// The pickers' back-end and the alerts they show, for one controller test.
struct PickerWorld : pos::test::PickerBackend {
    using PickerBackend::PickerBackend;

    // The alerts shown, as "title: message".
    QStringList alerts() const {
        QStringList lines;
        for (const auto& alert : dialogs.alerts)
            lines << alert.title + QStringLiteral(": ") + alert.message;
        return lines;
    }

    pos::test::RecordingDialogs dialogs;
};

} // namespace pickers
