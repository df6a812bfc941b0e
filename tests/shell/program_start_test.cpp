/*
 * Starts the real client program as a separate process and judges it by its first line of output,
 * its error text and its exit code. The settings file is written once into a temporary home, then
 * each test passes a program path to run, which starts it with that file and gathers the results
 * in a Run. One test expects the sign-in window to be painted, the other expects a copy without
 * its module to stop with a message.
 */
#include "support/core/test_paths.h"
#include "support/core/test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace program_start_test {

// The program as a cashier starts it: installation settings, an empty home, offscreen.
class ProgramStartTest : public QObject {
    Q_OBJECT

    struct Run {
        QByteArray firstLine;
        QByteArray errors;
        // Stays at -1 until the process has ended. It says something about the program only when
        // exited is true, as otherwise the process was killed.
        int exitCode = -1;
        bool exited = false;
    };

    // Runs `program` until it prints its first line (then stops it) or exits by itself.
    Run run(const QString& program) {
        // Starts from the system's environment and replaces single entries, so whatever else the
        // program needs from it to start stays in place.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("POS_REPORT_FIRST_PAINT"), QStringLiteral("1"));
        const QString home = home_.path();
        environment.insert(QStringLiteral("HOME"), home);
        // What the program keeps per user stays in the empty home.
        for (const char* kept : {"CONFIG", "DATA", "CACHE"})
            environment.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(kept)),
                               home + QLatin1Char('/') + QString::fromLatin1(kept).toLower());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program,
                      {QStringLiteral("--settings"), home_.filePath(QStringLiteral("pos.ini"))});
        Run result;
        // Ends at the first line break, when the process finishes, or after 60 seconds without
        // output. The limit applies to each wait, not to the whole run.
        while (!result.firstLine.contains('\n') && process.waitForReadyRead(60000))
            result.firstLine += process.readAllStandardOutput();
        // Drops whatever was read after the first line. Without a line break the index is -1 and
        // the result is empty, so half a line is never reported.
        result.firstLine = result.firstLine.left(result.firstLine.indexOf('\n'));
        // The state has to be read before the kill, since afterwards a stopped program could not
        // be told from one that ended by itself.
        if (process.state() == QProcess::Running)
            process.kill();
        else
            result.exited = true;
        // The exit code and the full error text are there only once the process has ended.
        process.waitForFinished(30000);
        result.exitCode = process.exitCode();
        result.errors = process.readAllStandardError();
        return result;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // The file is closed when this object goes out of scope, so the settings are on disk
        // before the first program starts.
        QFile settings(home_.filePath(QStringLiteral("pos.ini")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\napiBaseUrl=http://127.0.0.1:9/api/\n");
    }

    void paintsItsSignInWindow() {
        const Run started = run(pos::test::clientProgram());
        QCOMPARE(started.firstLine, QByteArray("painted sign-in"));
    }

    // Without the application's module beside it, the program says so and stops: no crash.
    void refusesWithoutItsModule() {
        QTemporaryDir elsewhere;
        QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("bin")));
        const QString copy = elsewhere.filePath(QStringLiteral("bin/pos"));
        // QFile::copy takes the permissions along, so the copy can be executed. Only the program
        // itself is copied, which leaves it without its module.
        QVERIFY(QFile::copy(pos::test::clientProgram(), copy));
        const Run refused = run(copy);
        QVERIFY(refused.exited);
        // Having exited is not enough, as a crash would count too; the code 1 and the message
        // below show an orderly stop.
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.firstLine, QByteArray());
        QVERIFY2(QString::fromUtf8(refused.errors).contains(QStringLiteral("تعذر تشغيل البرنامج")),
                 refused.errors.constData());
    }

private:
    // Shared by all runs and removed together with the test object, including whatever the
    // programs stored in it.
    QTemporaryDir home_;
};

POS_TEST(ProgramStartTest)

} // namespace program_start_test

#include "program_start_test.moc"
