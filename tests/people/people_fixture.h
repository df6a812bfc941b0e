#pragma once

#include "support/core/fake_backend.h"
#include "support/core/recording_dialogs.h"

#include <memory>

// A fake back-end serving a signed-in client, and the dialogs the code under test shows.
struct PeopleFixture {
    PeopleFixture();
    ~PeopleFixture();

    // The alerts shown, each as "title: message".
    QStringList alerts() const;

    pos::test::FakeBackend backend;
    pos::test::RecordingDialogs dialogs;
};
