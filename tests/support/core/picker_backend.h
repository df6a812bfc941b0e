#pragma once

#include "support/core/fake_backend.h"

#include <QStringList>

namespace pos::test {

// A fake back-end serving as the signed-in API, with an idle board under the screen being
// tested (the rules and settings read it), for one test.
struct PickerBackend {
    // `configJson` is the vendor's configuration; none loaded when empty.
    explicit PickerBackend(const QString& configJson = {});
    ~PickerBackend();

    // What was sent, one line a request: the method, the path and the query decoded.
    QStringList sent() const;

    FakeBackend backend;
};

} // namespace pos::test
