/*
 * Checks how alerts and application sounds start, overlap and end, first on the fake player and
 * then on the real media stack. The fake counts what has started, finished and is still playing,
 * so its tests can end a sound by hand. The media tests follow a playback until it emits finished
 * and then deletes itself, and they decode the sound files without playing them. Playbacks are
 * held through QPointer, because they go away by themselves.
 */
#include "platform/ui/media_audio_player.h"
#include "platform/ui/media_sounds.h"
#include "support/core/fake_audio_player.h"
#include "support/core/test_registry.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <qcoro/qcorotask.h>

using namespace std::chrono_literals;
using pos::test::FakeAudioPlayer;

class FakeAudioPlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSystemAlertLastsItsDurationAndAlertsMayOverlap() {
        FakeAudioPlayer audio;
        audio.setSystemAlertDuration(50ms);
        auto first = audio.playSystemAlert();
        auto second = audio.playSystemAlert();
        // Both are sounding: neither has had the event loop to end in.
        QCOMPARE(audio.systemAlertsStarted(), 2);
        QCOMPARE(audio.systemAlertsFinished(), 0);
        // waitFor runs the event loop, in which the 50 ms of both alerts pass. The tasks are moved
        // in because a QCoro task can't be copied.
        QCoro::waitFor(std::move(first));
        QCoro::waitFor(std::move(second));
        QCOMPARE(audio.systemAlertsFinished(), 2);
    }

    void eachAppSoundHasItsOwnPlayback() {
        FakeAudioPlayer audio;
        const QPointer<pos::SoundPlayback> first = audio.playAppSound();
        const QPointer<pos::SoundPlayback> second = audio.playAppSound();
        QVERIFY(first && second && first != second);
        QSignalSpy finished(first.data(), &pos::SoundPlayback::finished);

        // A second stop() on an ended playback must change nothing: the signal count stays at 1
        // and the other sound plays on.
        first->stop();
        first->stop();
        QCOMPARE(finished.count(), 1);
        QVERIFY(audio.appSounds()[0]->stopped());
        QCOMPARE(audio.appSoundsPlaying(), 1);

        // Ending by itself is told apart from being stopped: the playing count drops from 1 to 0
        // while stopped() stays false.
        audio.appSounds()[1]->finishPlaying();
        QVERIFY(!audio.appSounds()[1]->stopped());
        QCOMPARE(audio.appSoundsPlaying(), 0);
    }
};

// Whether the process has the file of that name mapped.
bool mapped(const char* file) {
    // Linux lists the files a process has mapped here, so searching the text for the name is
    // enough. If the list can't be opened, the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file);
}

class MediaAudioPlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The media module comes with the first sound, not with the player: a cashier's process that
    // plays nothing never maps the media stack. (First: nothing before it has played.)
    void theMediaModuleLoadsWithTheFirstSound() {
        const pos::MediaAudioPlayer audio;
        QVERIFY(!mapped(pos::kMediaModuleName));
        const QPointer<pos::SoundPlayback> sound =
            new pos::MediaPlayback(QUrl(QStringLiteral("qrc:/audio/alert.wav")), 20s);
        QVERIFY(mapped(pos::kMediaModuleName));
        QSignalSpy finished(sound.data(), &pos::SoundPlayback::finished);
        QVERIFY(finished.wait(25000));
        // The signal comes before the object is gone, so the deletion is awaited separately; the
        // QPointer turns null when it happens.
        QTRY_VERIFY(!sound);
    }

    // Decoding needs no audio output, so this shows the installed media plugins read both files.
    void theSoundFilesDecode_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("minimumMs");
        QTest::addColumn<int>("maximumMs");
        QTest::newRow("alert") << QStringLiteral(":/audio/alert.wav") << 200 << 1000;
        QTest::newRow("application sound") << QStringLiteral(":/audio/sound.mp3") << 800 << 3000;
    }
    void theSoundFilesDecode() {
        QFETCH(QString, file);
        QFETCH(int, minimumMs);
        QFETCH(int, maximumMs);
        const pos::MediaAudioPlayer audio;
        QFile source(file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QAudioDecoder decoder;
        // The decoder reads from source while it runs, so source is declared first and outlives
        // it.
        decoder.setSourceDevice(&source);
        qint64 decodedUs = 0;
        // Each buffer has to be taken out with read(). Durations are in microseconds and add up to
        // the length of the file.
        connect(&decoder, &QAudioDecoder::bufferReady, this,
                [&] { decodedUs += decoder.read().duration(); });
        QSignalSpy finished(&decoder, &QAudioDecoder::finished);
        decoder.start();
        QVERIFY2(finished.wait(20000), qPrintable(decoder.errorString()));
        QCOMPARE(decoder.error(), QAudioDecoder::NoError);
        // Whole division drops the rest: 850999 us counts as 850 ms, inside the 800 to 3000 of the
        // application sound.
        QVERIFY2(decodedUs / 1000 >= minimumMs && decodedUs / 1000 <= maximumMs,
                 qPrintable(QString::number(decodedUs)));
    }

    void aPlaybackEndsByItself_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("alert") << QStringLiteral("qrc:/audio/alert.wav");
        QTest::newRow("application sound") << QStringLiteral("qrc:/audio/sound.mp3");
    }
    void aPlaybackEndsByItself() {
        QFETCH(QString, file);
        const pos::MediaAudioPlayer audio;
        QPointer<pos::SoundPlayback> sound = new pos::MediaPlayback(QUrl(file), 20s);
        QSignalSpy finished(sound.data(), &pos::SoundPlayback::finished);
        QVERIFY(finished.wait(25000));
        QTRY_VERIFY(!sound);
    }

    // Whether or not the machine has an audio output, playing ends and nothing fails, also when
    // the player goes first.
    void playsOrGoesOnSilently() {
        auto audio = std::make_unique<pos::MediaAudioPlayer>();
        auto alert = audio->playSystemAlert();
        const QPointer<pos::SoundPlayback> sound = audio->playAppSound();
        // From here the pending alert task and the playback have to reach their end without the
        // player that started them.
        audio.reset();
        QCoro::waitFor(std::move(alert));
        // The sound may have ended and deleted itself while the alert was awaited, which leaves
        // the pointer null.
        if (sound)
            sound->stop();
        QTRY_VERIFY(!sound);
    }
};

POS_TEST(FakeAudioPlayerTest)
POS_TEST(MediaAudioPlayerTest)
#include "audio_test.moc"
