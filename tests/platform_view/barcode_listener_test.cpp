/*
 * Plays timed keystrokes into a real window to check how pos::BarcodeListener tells a scanner's
 * fast run of keys from a person's typing. A data row names the focused input and the strokes;
 * WedgeWindow sends them as window key events, moving the fake clock before each, and gathers the
 * reported codes and the Enters that reached an input. A run that ends in a quick Enter is
 * reported and leaves the inputs alone, while other keys must arrive in the input they were meant
 * for, in order.
 */
#include "platform/ui/barcode_listener.h"
#include "support/core/fake_clock.h"
#include "support/core/test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

namespace {

// A step of the keyboard, `gap` ms after the step before: characters typed one key each (the
// same gap between them), "\n" an Enter, "\b" a Backspace, or "@name" a click into that input.
struct Stroke {
    QString keys;
    int gap;
};

// A window as a till has one: a quantity input, a text field and the barcode box, a listener
// timed on a fake clock over them all, and the inputs' Enters counted.
struct WedgeWindow {
    // The window must be shown and active before keys are sent: press() needs the native window
    // that showing creates, and focus moves to an input only in an active window.
    WedgeWindow() {
        window.resize(400, 300);
        auto* column = new QVBoxLayout(&window);
        for (const char* name : {"quantity", "name", "box"}) {
            auto* input = new QLineEdit;
            input->setObjectName(QString::fromLatin1(name));
            column->addWidget(input);
            // Notes only the Enters that get through to an input, so a scan's Enter taken by the
            // listener leaves no entry here.
            QObject::connect(input, &QLineEdit::returnPressed, input,
                             [this, input] { enters << input->objectName(); });
        }
        listener = new pos::BarcodeListener(
            &window, [this](const QString& code) { codes << code; }, clock);
        // The box is the one input where a scan is typed as ordinary text instead of being
        // reported.
        listener->setBox(input("box"));
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the wedge's window is not active");
    }

    QLineEdit* input(const QString& name) { return window.findChild<QLineEdit*>(name); }

    void focus(const QString& name) {
        if (name.isEmpty()) {
            // Showing the window may have given an input the focus, so an empty name has to take
            // it away.
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            return;
        }
        input(name)->setFocus();
    }

    void press(Qt::Key key, const QString& text = {}) {
        // The key goes to the window, not to an input, so it takes the path of a real keyboard: Qt
        // hands it to the focused widget, and it arrives even when none has the focus.
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), key, text, Qt::NoModifier);
    }

    void play(const std::vector<Stroke>& strokes) {
        for (const Stroke& stroke : strokes) {
            if (stroke.keys.startsWith(QLatin1Char('@'))) {
                // Time passes before the click, as it does before a key. The name after "@" must
                // be one of the three inputs, as input() gives null for others.
                clock.advance(std::chrono::milliseconds(stroke.gap));
                QTest::mouseClick(input(stroke.keys.mid(1)), Qt::LeftButton);
                continue;
            }
            for (const QChar key : stroke.keys) {
                // The gap applies to each character: {"123", 10} moves the clock 30 ms in all, and
                // a following {"\n", 10} comes 10 ms after the "3".
                clock.advance(std::chrono::milliseconds(stroke.gap));
                if (key == QLatin1Char('\n'))
                    press(Qt::Key_Return);
                else if (key == QLatin1Char('\b'))
                    press(Qt::Key_Backspace);
                else
                    press(Qt::Key_unknown, QString(key));
            }
        }
    }

    // Declared before the window, so it is destroyed after the window and the widgets in it.
    pos::test::FakeClock clock;
    QWidget window;
    pos::BarcodeListener* listener;
    QStringList codes;
    QStringList enters;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Stroke>)

class BarcodeListenerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What a run of keys becomes: the codes reported, what each input holds once the typing is
    // over ("quantity|name|box"), and the inputs whose Enter was pressed.
    void runs_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<std::vector<Stroke>>("strokes");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<QString>("enters");
        QTest::newRow("a digit then Enter in the quantity input")
            << "quantity" << std::vector<Stroke>{{"7", 10}, {"\n", 10}} << ""
            << "7||"
            << "quantity";
        // Two characters are too few for a code, however fast they come; the next row has the
        // shortest run that is one.
        QTest::newRow("two digits then Enter")
            << "quantity" << std::vector<Stroke>{{"12", 10}, {"\n", 10}} << ""
            << "12||"
            << "quantity";
        QTest::newRow("three characters then Enter are a code")
            << "quantity" << std::vector<Stroke>{{"123", 10}, {"\n", 10}} << "123"
            << "||"
            << "";
        QTest::newRow("a scan into the quantity input")
            << "quantity" << std::vector<Stroke>{{"6221000000011", 5}, {"\n", 5}} << "6221000000011"
            << "||"
            << "";
        // The first "1" comes 300 ms after the last letter and so starts a new run, which the five
        // quick digits join: the code is "111222", and the name keeps only its letters.
        QTest::newRow("a scan while a name is typed")
            << "name" << std::vector<Stroke>{{"ملح", 300}, {"1", 300}, {"11222", 5}, {"\n", 5}}
            << "111222"
            << "|ملح|"
            << "";
        QTest::newRow("slow typing is typing")
            << "name" << std::vector<Stroke>{{"abc", 300}, {"\n", 300}} << ""
            << "|abc|"
            << "name";
        // The digits are fast enough for a code, but 300 ms of silence ends their run, so they
        // stay in the input and the Enter is the input's own.
        QTest::newRow("an Enter too late")
            << "quantity" << std::vector<Stroke>{{"123", 10}, {"\n", 300}} << ""
            << "123||"
            << "quantity";
        QTest::newRow("keys without Enter go on after the gap")
            << "quantity" << std::vector<Stroke>{{"45", 10}} << ""
            << "45||"
            << "";
        // Order shows in the result: a Backspace that overtook the held "12" would find an empty
        // input and leave "12" instead of "1".
        QTest::newRow("another key sends the keys before it first")
            << "quantity" << std::vector<Stroke>{{"12", 10}, {"\b", 10}} << ""
            << "1||"
            << "";
        // The held "12" has to reach the quantity before the click moves the focus, or it would
        // land in the name beside the "3".
        QTest::newRow("a click sends them to where they were typed")
            << "quantity" << std::vector<Stroke>{{"12", 10}, {"@name", 10}, {"3", 400}} << ""
            << "12|3|"
            << "";
        // The 300 ms pause parts the "7" from the scan: it stays in the input, while "6" and the
        // twelve quick digits make the 13-digit code.
        QTest::newRow("typing, a pause, then a scan")
            << "quantity"
            << std::vector<Stroke>{{"7", 10}, {"6", 300}, {"221000000011", 5}, {"\n", 5}}
            << "6221000000011"
            << "7||"
            << "";
        // The Enter ends a run by itself, so a second scan only 5 ms later starts a code of its
        // own.
        QTest::newRow("two scans")
            << "quantity" << std::vector<Stroke>{{"111", 5}, {"\n", 5}, {"222", 5}, {"\n", 5}}
            << "111|222"
            << "||"
            << "";
        QTest::newRow("a scan with nothing focused")
            << "" << std::vector<Stroke>{{"6221000000011", 5}, {"\n", 5}} << "6221000000011"
            << "||"
            << "";
        QTest::newRow("a scan into the box types there, and its Enter is the box's")
            << "box" << std::vector<Stroke>{{"6221000000011", 5}, {"\n", 5}} << ""
            << "||6221000000011"
            << "box";
    }

    void runs() {
        QFETCH(QString, focus);
        QFETCH(std::vector<Stroke>, strokes);
        QFETCH(QString, codes);
        QFETCH(QString, texts);
        QFETCH(QString, enters);
        WedgeWindow w;
        w.focus(focus);
        w.play(strokes);
        // Lets the gap run out, so keys still held for want of an Enter reach their input before
        // the texts are read; "45" without Enter depends on this.
        w.clock.advance(std::chrono::milliseconds(250));
        QCOMPARE(w.codes.join(QLatin1Char('|')), codes);
        QCOMPARE(w.input("quantity")->text() + QLatin1Char('|') + w.input("name")->text() +
                     QLatin1Char('|') + w.input("box")->text(),
                 texts);
        QCOMPARE(w.enters.join(QLatin1Char('|')), enters);
    }

    // Keys typed in another window (a file dialog over a form) are that window's: a fast run
    // and its Enter there type and press as usual, and nothing is reported.
    void anotherWindowIsNotHeard() {
        WedgeWindow w;
        QWidget other;
        auto* path = new QLineEdit(&other);
        int entered = 0;
        connect(path, &QLineEdit::returnPressed, path, [&entered] { ++entered; });
        other.show();
        other.activateWindow();
        // Without this wait the focus and the keys could come before the other window is active.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        path->setFocus();
        // The fake clock stands still here, so ten characters and the Enter come with no gap at
        // all: in the listener's own window such a run would be a code.
        for (const QChar key : QStringLiteral("/tmp/a.png"))
            QTest::sendKeyEvent(QTest::Click, other.windowHandle(), Qt::Key_unknown, QString(key),
                                Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, other.windowHandle(), Qt::Key_Return, QString(),
                            Qt::NoModifier);
        QCOMPARE(path->text(), QStringLiteral("/tmp/a.png"));
        QCOMPARE(entered, 1);
        QVERIFY(w.codes.isEmpty());
    }
};

POS_TEST(BarcodeListenerTest)

#include "barcode_listener_test.moc"
