/*
 * Drives the dialogs, alerts, snack bars and bottom sheets of a window as a user would, with
 * clicks, taps outside and keys. Before each test init builds a window with an overlay host; free
 * functions such as renderError and areYouSure then show overlays in it without being given the
 * host. The tests look at the result through helpers that list the showing overlays from bottom to
 * top and read their texts and buttons. Closing takes effect at once for these lists, while the
 * objects themselves may be deleted later, which is why cleanup flushes pending deletes.
 */
#include "app/core/functions/dialogs.h"
#include "app/core/widgets/default_alert.h"
#include "platform/ui/overlay_host.h"
#include "support/core/fake_clock.h"
#include "support/core/flush.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <memory>

using namespace pos::test;

class DialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test, and every data row, gets a new window and host, so overlays left open by one
    // cannot be counted by the next.
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(900, 700);
        host_ = new pos::OverlayHost(window_.get(), pos::test::overlayClock());
        window_->show();
    }

    // The window goes first, then the deletes still pending are carried out, so none of them runs
    // in the middle of the next test.
    void cleanup() {
        window_.reset();
        pos::test::flushDeletes();
    }

    void alertTitles_data() {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("colour");
        QTest::newRow("untitled error") << 0 << "Error"
                                        << "#d32f2f";
        QTest::newRow("renderError") << 1 << "فشلت العملية!"
                                     << "#d32f2f";
        QTest::newRow("renderSuccess") << 2 << "نجحت العملية!"
                                       << "#4caf50";
        QTest::newRow("untitled success") << 3 << "Success"
                                          << "#4caf50";
    }

    // Each alert shows its title and text with the single button "Okay", which closes it.
    void alertTitles() {
        QFETCH(int, shown);
        QFETCH(QString, title);
        QFETCH(QString, colour);
        const QString text = QStringLiteral("البريد غير صحيح");
        // The first and last cases pass no title and so check the default ones; the two in between
        // check the titles set by the helper functions.
        if (shown == 0)
            pos::DialogService::instance()->showAlert(pos::AlertKind::error, text);
        else if (shown == 1)
            renderError(text);
        else if (shown == 2)
            renderSuccess(text);
        else
            pos::DialogService::instance()->showAlert(pos::AlertKind::success, text);

        QCOMPARE(showingOverlays().size(), 1);
        pos::Overlay* alert = topOverlay();
        // The title has to come before the message, since the lists are compared in order.
        QCOMPARE(overlayTexts(alert), (QStringList{title, text}));
        QCOMPARE(overlayButtons(alert), QStringList{QStringLiteral("Okay")});
        // Looks for the colour as plain text in the style sheet. The search is case-sensitive, so
        // the same colour written in capitals would fail.
        QVERIFY(alert->findChild<QLabel*>(QStringLiteral("title"))->styleSheet().contains(colour));
        QVERIFY(pressOverlayButton(alert, QStringLiteral("Okay")));
        QVERIFY(showingOverlays().isEmpty());
    }

    void alertsFitTheirMessage_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QSize>("window");
        QString sentences;
        for (int i = 0; i < 120; ++i)
            sentences += QStringLiteral("تعذر الاتصال بالخادم، تحقق من الشبكة. ");
        const QString address =
            QStringLiteral("connection refused: POST http://127.0.0.1:43117/api/v1/auth/vendor/"
                           "login?with=a-very-long-query-that-has-no-blank-to-wrap-at-anywhere");
        // One window is wider and one narrower than the 900 pixels from init, so the card is
        // measured with plenty of room and with little.
        for (const QSize size : {QSize(1400, 900), QSize(650, 900)}) {
            // The width becomes part of the row name, which keeps the names distinct for both
            // sizes and later gives each screenshot its own file.
            const QByteArray wide = QByteArray::number(size.width());
            QTest::newRow("short " + wide) << QStringLiteral("تعذر الاتصال بالخادم") << size;
            QTest::newRow("one word too long " + wide) << address << size;
            QTest::newRow("pages of text " + wide) << sentences << size;
        }
    }

    // However long its message, an alert shows all of it on its card inside the window:
    // wrapped, and scrolled once it is taller than the window allows.
    void alertsFitTheirMessage() {
        QFETCH(QString, message);
        QFETCH(QSize, window);
        window_->resize(window);
        pos::DialogService::instance()->showAlert(pos::AlertKind::error, message);
        pos::Overlay* alert = topOverlay();
        // Layout work is still pending after the alert is shown. Sizes read before these events
        // are processed could be out of date.
        QCoreApplication::processEvents();
        auto* card = alert->findChild<QWidget*>(QStringLiteral("overlayCard"));
        auto* text = alert->findChild<QLabel*>(QStringLiteral("message"));
        // The card's own position is relative to its parent, so its corner is mapped to window
        // coordinates before the two rectangles are compared.
        QVERIFY(
            window_->rect().contains(QRect(card->mapTo(window_.get(), QPoint()), card->size())));
        QVERIFY(text->width() <= card->width());
        // The label holds its whole text at its width; what does not show scrolls into view.
        QVERIFY2(text->height() >= text->heightForWidth(text->width()),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(text->height())
                                .arg(text->heightForWidth(text->width()))));
        auto* scroll = alert->findChild<QScrollArea*>();
        // The label's rectangle in card coordinates. If it sticks out of the card, part of the
        // text is hidden and a scroll area must exist to reach it.
        const QRect shown(text->mapTo(card, QPoint()), text->size());
        if (!card->rect().contains(shown)) {
            QVERIFY(scroll);
            // The scroll range must be exactly the hidden height. A label 1000 high in a viewport
            // of 600 needs a maximum of 400: less would cut off the last lines, more would scroll
            // into empty space.
            QCOMPARE(scroll->verticalScrollBar()->maximum(),
                     text->height() - scroll->viewport()->height());
        }
        // Pictures are saved only when the variable names a directory. Blanks in the row name
        // become underscores, so "short 650" is saved as alert_short_650.png.
        const QString path = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (!path.isEmpty())
            QVERIFY(window_->grab().save(
                path + QStringLiteral("/alert_%1.png")
                           .arg(QString::fromLatin1(QTest::currentDataTag())
                                    .replace(QLatin1Char(' '), QLatin1Char('_')))));
    }

    void confirmation_data() {
        QTest::addColumn<QString>("press"); // a button caption, or "outside"
        QTest::addColumn<bool>("actionCloses");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("yes with an action that stays") << "نعم" << false << 1 << true;
        QTest::newRow("yes with an action that closes") << "نعم" << true << 1 << false;
        QTest::newRow("no") << "لا" << false << 0 << false;
        QTest::newRow("tap outside acts as no") << "outside" << false << 0 << false;
    }

    void confirmation() {
        QFETCH(QString, press);
        QFETCH(bool, actionCloses);
        QFETCH(int, runs);
        QFETCH(bool, stillOpen);
        // The action captures this counter by reference and must run during the press, because the
        // count is compared straight afterwards.
        int ran = 0;
        areYouSure(
            [&ran, actionCloses] {
                ++ran;
                // The confirmation does not close itself on yes; the action has to do it. The row
                // whose action stays expects the dialog to be still open.
                if (actionCloses)
                    pos::DialogService::instance()->closeTopDialog();
            },
            QStringLiteral("سيتم فقد كل البيانات"), QStringLiteral("تأكيد"));
        pos::Overlay* dialog = topOverlay();
        QCOMPARE(overlayTexts(dialog),
                 (QStringList{QStringLiteral("تأكيد"), QStringLiteral("سيتم فقد كل البيانات")}));
        QCOMPARE(overlayButtons(dialog),
                 (QStringList{QStringLiteral("نعم"), QStringLiteral("لا")}));
        if (press == QLatin1String("outside"))
            tapOutside(dialog);
        else
            QVERIFY(pressOverlayButton(dialog, press));
        QCOMPARE(ran, runs);
        QCOMPARE(showingOverlays().size(), stillOpen ? 1 : 0);
    }

    // A default dialog closes on a tap outside or from its content, not on a tap on its card;
    // a dialog shown as not dismissible ignores taps outside.
    void defaultAlert() {
        auto* content = new QPushButton(QStringLiteral("إغلاق"));
        pos::Overlay* dialog = showDefaultAlert(content);
        // The button is also the context of the connection, so the connection ends with it. The
        // overlay is looked up from its content at the time of the click.
        connect(content, &QPushButton::clicked, content,
                [content] { pos::Overlay::containing(content)->close(); });
        QCOMPARE(dialog->content(), content);
        // Three pixels inside the card's corner is on the card but off the button. The card's
        // geometry is relative to its parent, so this point fits the dialog only while the card is
        // its direct child.
        QTest::mouseClick(
            dialog, Qt::LeftButton, {},
            dialog->findChild<QWidget*>(QStringLiteral("overlayCard"))->geometry().topLeft() +
                QPoint(3, 3));
        QCOMPARE(showingOverlays().size(), 1);
        QVERIFY(pressOverlayButton(dialog, QStringLiteral("إغلاق")));
        QVERIFY(showingOverlays().isEmpty());

        showDefaultAlert(new QLabel(QStringLiteral("a")));
        tapOutside(topOverlay());
        QVERIFY(showingOverlays().isEmpty());

        // The false argument makes the dialog not dismissible, so the same tap that closed the
        // previous one must leave it showing.
        pos::Overlay* fixed = host_->showDialog(new QLabel(QStringLiteral("b")), false);
        tapOutside(fixed);
        QCOMPARE(showingOverlays(), QList<pos::Overlay*>{fixed});
    }

    // Overlays stack; closing the top dialog leaves a snack bar alone, a new snack bar replaces
    // the old one, and a bottom sheet closes on a tap outside.
    void stacking() {
        pos::Overlay* sheet = host_->showBottomSheet(new QLabel(QStringLiteral("sheet")));
        host_->showSnackBar(QStringLiteral("one"));
        host_->showSnackBar(QStringLiteral("two"));
        renderError(QStringLiteral("x"));
        // Four overlays were shown but three remain, because "two" took the place of "one". From
        // the bottom they are the sheet, the snack bar and the alert.
        QCOMPARE(showingOverlays().size(), 3);
        QCOMPARE(overlayTexts(showingOverlays().at(1)), QStringList{QStringLiteral("two")});
        host_->closeTopDialog();
        QCOMPARE(showingOverlays().size(), 2);
        QCOMPARE(showingOverlays().first(), sheet);
        // Checks that the sheet touches the window's bottom edge, which holds only while its
        // geometry is in window coordinates.
        QVERIFY(sheet->geometry().bottom() == window_->rect().bottom());
        tapOutside(sheet);
        QCOMPARE(showingOverlays().size(), 1);
        QCOMPARE(showingOverlays().first()->kind(), pos::Overlay::Kind::snackBar);
    }

    // Escape closes the dialog or sheet on top, as a tap outside does, wherever the focus is in
    // the window; it leaves a dialog that is not dismissible, and a snack bar does not stand in
    // its way.
    void escapeClosesTheTopOverlay() {
        // The field belongs to the window and lies outside every overlay, so Escape sent to it
        // later shows that the key is caught for the whole window.
        auto* field = new QLineEdit(window_.get());
        field->show();
        pos::Overlay* sheet = host_->showBottomSheet(new QLabel(QStringLiteral("sheet")));
        renderError(QStringLiteral("x"));
        host_->showSnackBar(QStringLiteral("saved"));
        // The snack bar was shown last, yet this Escape must pass over it and close the alert,
        // leaving the sheet and the snack bar.
        QTest::keyClick(topOverlay()->content(), Qt::Key_Escape);
        QCOMPARE(showingOverlays().size(), 2);
        QCOMPARE(showingOverlays().first(), sheet);
        // The sheet is now the uppermost overlay that Escape can close, so only the snack bar is
        // left afterwards.
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(showingOverlays().size(), 1);
        QCOMPARE(showingOverlays().first()->kind(), pos::Overlay::Kind::snackBar);

        pos::Overlay* fixed = host_->showDialog(new QLabel(QStringLiteral("b")), false);
        QTest::keyClick(fixed->content(), Qt::Key_Escape);
        QVERIFY(showingOverlays().contains(fixed));
    }

    // Enter presses the confirmation's "نعم", or the button that has the focus; a primary button
    // that is disabled (its request running) is not pressed.
    void enterPressesThePrimaryButton() {
        int yes = 0;
        areYouSure([&yes] { ++yes; }, QStringLiteral("m"), QStringLiteral("t"));
        pos::Overlay* dialog = topOverlay();
        QTest::keyClick(dialog->content(), Qt::Key_Return);
        QCOMPARE(yes, 1);
        // Qt reports the main Return key and the keypad's Enter as different keys, so both are
        // tried. The action leaves the dialog open, which lets the second press reach it.
        QTest::keyClick(dialog->content(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(yes, 2);
        QAbstractButton* no = overlayButton(dialog, QStringLiteral("لا"));
        no->setFocus();
        QTest::keyClick(no, Qt::Key_Return);
        // The count stays at 2 and the dialog is gone: the focused button took the key instead of
        // the primary one.
        QCOMPARE(yes, 2);
        QVERIFY(showingOverlays().isEmpty());

        renderSuccess(QStringLiteral("done"));
        QTest::keyClick(topOverlay()->content(), Qt::Key_Return);
        QVERIFY(showingOverlays().isEmpty());

        int sent = 0;
        auto* send = new QPushButton(QStringLiteral("إرسال"));
        connect(send, &QPushButton::clicked, send, [&sent] { ++sent; });
        // A button handed in as plain content has to be marked for Enter to find it, even when the
        // focus is elsewhere in the form.
        pos::Overlay::markPrimary(send);
        pos::Overlay* form = showDefaultAlert(send);
        // The key is sent once while the button is disabled and once after it is enabled again, so
        // the same dialog shows both outcomes.
        send->setEnabled(false);
        QTest::keyClick(form->content(), Qt::Key_Return);
        QCOMPARE(sent, 0);
        send->setEnabled(true);
        QTest::keyClick(form->content(), Qt::Key_Return);
        QCOMPARE(sent, 1);
    }

    // For the double-click interval after it opens, an alert takes no press: neither the second
    // click of the double click that opened it (on its button or outside it) nor an Enter; an
    // Enter held since before it opened never presses it, a new one does.
    void anAlertTakesNoPressAsItOpens_data() {
        QTest::addColumn<QString>("press");
        QTest::newRow("its button") << "button";
        QTest::newRow("outside it") << "outside";
        QTest::newRow("enter") << "enter";
        QTest::newRow("held enter") << "held enter";
    }
    void anAlertTakesNoPressAsItOpens() {
        QFETCH(QString, press);
        // The window from init uses the shared overlay clock. This test needs a host whose time it
        // moves itself, so the old window goes first and host_ must not be used from here on.
        window_.reset();
        // Declared before the window, so it is destroyed after it and the host never outlives the
        // clock it was given.
        pos::test::FakeClock clock;
        QWidget window;
        window.resize(900, 700);
        new pos::OverlayHost(&window, clock);
        window.show();
        const auto pressAlert = [&press](pos::Overlay* alert, bool repeated) {
            if (press == QLatin1String("button")) {
                QVERIFY(pressOverlayButton(alert, QStringLiteral("Okay")));
            } else if (press == QLatin1String("outside")) {
                tapOutside(alert);
            } else {
                // QTest's key functions cannot mark a press as auto-repeated, so the event is
                // built by hand. Its last argument tells a held key from a new press.
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(),
                               repeated);
                QApplication::sendEvent(alert->content(), &down);
            }
        };
        // Taken from the platform's style hints instead of a fixed number. With an interval of 400
        // ms, the presses at 0 and 399 must be ignored and the one at 400 counts.
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const bool held = press == QLatin1String("held enter");

        renderError(QStringLiteral("مرفوض"));
        pos::Overlay* alert = topOverlay();
        pressAlert(alert, held);
        clock.advance(std::chrono::milliseconds(interval - 1));
        pressAlert(alert, held);
        QCOMPARE(showingOverlays(), QList<pos::Overlay*>{alert});

        clock.advance(std::chrono::milliseconds(1));
        pressAlert(alert, held);
        // A held key is still ignored once the interval is over. Only the fresh press that
        // follows, at the same clock time, closes the alert.
        if (held) {
            QCOMPARE(showingOverlays(), QList<pos::Overlay*>{alert});
            pressAlert(alert, false);
        }
        QVERIFY(showingOverlays().isEmpty());
        // Runs pending deletes while the local clock and window still exist; the flush in cleanup
        // comes after both are gone.
        pos::test::flushDeletes();
    }

    // A snack bar's action dismisses it after running its callback, which may be none.
    void snackBarAction() {
        int pressed = 0;
        host_->showSnackBar(QStringLiteral("البيانات غير كافية"),
                            {QStringLiteral("اغلاق"), [&pressed] { ++pressed; }});
        pos::Overlay* bar = topOverlay();
        QCOMPARE(bar->kind(), pos::Overlay::Kind::snackBar);
        QCOMPARE(overlayTexts(bar), QStringList{QStringLiteral("البيانات غير كافية")});
        QVERIFY(pressOverlayButton(bar, QStringLiteral("اغلاق")));
        QCOMPARE(pressed, 1);
        QVERIFY(showingOverlays().isEmpty());

        // The action has a caption but no callback, so the press must close the bar without trying
        // to call an empty function.
        host_->showSnackBar(QStringLiteral("x"), {QStringLiteral("اغلاق")});
        QVERIFY(pressOverlayButton(topOverlay(), QStringLiteral("اغلاق")));
        QVERIFY(showingOverlays().isEmpty());
        host_->showSnackBar(QStringLiteral("y"));
        QVERIFY(overlayButtons(topOverlay()).isEmpty());
    }

private:
    std::unique_ptr<QWidget> window_;
    // Not owned through this pointer: init sets it for each test, and it is valid only as long as
    // window_ holds that test's window.
    pos::OverlayHost* host_ = nullptr;
};

POS_TEST(DialogsTest)
#include "dialogs_test.moc"
