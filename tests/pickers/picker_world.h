#pragma once

#include "support/core/fake_backend.h"
#include "support/core/recording_dialogs.h"

#include <QStringList>

namespace pickers {

// A fake back-end serving as the signed-in API, an idle board (the rules and settings read it)
// and the dialogs the pickers show, for one test.
struct PickerWorld {
    // `configJson` is the vendor's configuration; none loaded when empty.
    explicit PickerWorld(const QString& configJson = {});
    ~PickerWorld();

    // What was sent, one line a request: the method, the path and the query decoded.
    QStringList sent() const;
    // The alerts shown, as "title: message".
    QStringList alerts() const;

    pos::test::FakeBackend backend;
    pos::test::RecordingDialogs dialogs;
};

// The query of a request, decoded.
QString query(const pos::test::RecordedRequest& request);

} // namespace pickers
