#pragma once

#include "app/modules/home/home_controller.h"
#include "support/core/fake_audio_player.h"
#include "support/core/fake_backend.h"
#include "support/core/fake_pusher_server.h"
#include "support/core/recording_new_order_alerts.h"
#include "support/core/scoped_stores.h"

#include <QString>

// A board signed in as `who` whose real-time client talks to a fake server, with the sounds and
// the alert dialogs recorded. Its own reading of the profile has failed (nothing is scripted for
// it), so only the requests of the alerts go out afterwards.
class AlertBoard {
public:
    explicit AlertBoard(const QString& configJson,
                        const QString& who = QStringLiteral("supervisor"));
    ~AlertBoard();

    HomeController& home() { return *home_; }
    // Sends "my‑event" on "my-channel" with the data's JSON text.
    void announce(const QByteArray& data);
    // The data of an announcement: the vendor's name and the order id's JSON text.
    static QByteArray payload(const QString& clientName, const QByteArray& orderId);

    // Hands the data to the board's handler as the client delivers it, and waits for its end.
    void handle(const QByteArray& data);
    // Waits until the id has reached the bell.
    bool waitNotified(qint64 orderId);
    int reloads() const;

    pos::test::ScopedInstallationSettings restore;
    pos::test::FakeBackend backend;
    pos::test::FakePusherServer server;
    pos::test::FakeAudioPlayer audio;
    pos::test::RecordingNewOrderAlerts alerts;

private:
    HomeController* home_;
};
