#include "layout/screen_walk.h"

#include "app/core/widgets/board_dialogs.h"
#include "app/core/widgets/end_drawer.h"
#include "app/core/widgets/search_component.h"
#include "app/modules/home/components/home_board_dialogs.h"
#include "app/modules/home/components/printing_window_dialogs.h"
#include "app/modules/home/printing_window_presenter.h"
#include "layout/layout_check.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "platform/ui/route_host.h"
#include "support/core/flush.h"
#include "support/core/requests_in_flight.h"
#include "support/ui/demo_app.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QToolButton>

namespace pos::test {

namespace screen_walk {

// Layouts follow a resize on the next turns of the loop; a screen crossing the narrow width is
// rebuilt and may load again.
void settle() {
    // Turns of the loop until a few in a row find nothing to do: no exchange open, no work on the
    // pool, no event posted. The loop sleeps only while something is on its way.
    QElapsedTimer waited;
    waited.start();
    int quietTurns = 0;
    while (quietTurns < 3 && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        flushDeletes();
        const bool quiet = requestsSettled();
        quietTurns = quiet ? quietTurns + 1 : 0;
        if (!quiet)
            QThread::msleep(1);
    }
}

QString pictureName(const QString& account, const QString& where, int width) {
    QString name = account + QLatin1Char('-') + where + QLatin1Char('-') + QString::number(width);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

// The places whose texts end in an ellipsis by the screens' own rules.
const std::vector<ElidingPlace>& elidingPlaces() {
    static const std::vector<ElidingPlace> places{
        // The tracking list's name and phone of each delivery man, in the normal style, which
        // cuts a long line.
        {QStringLiteral("deliveryManEntry/manTitle")},
    };
    return places;
}

// The screen's drawer while it is open: it covers the screen beneath it on purpose, so it is read
// on its own, as a dialog is.
EndDrawer* openDrawerOf(QWidget* page) {
    for (auto* drawer : page->findChildren<EndDrawer*>()) {
        if (drawer->isOpen())
            return drawer;
    }
    return nullptr;
}

} // namespace screen_walk

using namespace screen_walk;

const std::vector<QSize>& screenSizes() {
    static const std::vector<QSize> sizes{{1400, 900}, {1280, 800}, {720, 900}, {650, 900}};
    return sizes;
}

ScreenWalk::ScreenWalk(const QString& account)
    : account_(account)
    , demo_(std::make_unique<DemoApp>(screenSizes().front(), account))
    , boardDialogs_(std::make_unique<HomeBoardDialogs>())
    , printingWindows_(std::make_unique<PrintingWindowDialogs>()) {
    BoardDialogs::install(boardDialogs_.get());
    PrintingWindowPresenter::install(printingWindows_.get());
}

ScreenWalk::~ScreenWalk() = default;

bool ScreenWalk::isReady() const {
    return demo_->isReady();
}

QStringList ScreenWalk::read(const QString& where, QWidget* root, const QString& picture) {
    QStringList lines = faultLines(where, layoutFaults(root, elidingPlaces()));
    if (!screenshotIfAsked(&demo_->app().window(), picture))
        lines << where + QStringLiteral(" | picture not saved");
    return lines;
}

QStringList ScreenWalk::readPresses(const Screen& screen, const QString& where) {
    QStringList lines;
    auto& stack = RouteStack::instance();
    const int width = demo_->app().window().width();
    for (const Press& press : screen.presses) {
        const size_t depth = stack.entries().size();
        const QString at = screen.name + QLatin1Char('>') + press.name;
        // A press may be there at some sizes only (the bar's menus go into its drawer).
        if (!press.press(demo_->app().routes().currentPage()))
            continue;
        pressed_ << at;
        settle();
        const QString atWhere = where + QLatin1Char('>') + press.name;
        QWidget* page = demo_->app().routes().currentPage();
        if (Overlay* overlay = topOverlay()) {
            lines << read(atWhere, overlay, pictureName(account_, at, width));
        } else if (EndDrawer* drawer = openDrawerOf(page)) {
            lines << read(atWhere, drawer, pictureName(account_, at, width));
        } else if (stack.entries().size() > depth || press.undoInPlace) {
            lines << read(atWhere, page, pictureName(account_, at, width));
        } else {
            lines << atWhere + QStringLiteral(" | nothing opened");
        }
        closeOverlays();
        if (press.undoInPlace)
            press.undoInPlace();
        while (stack.entries().size() > depth)
            stack.back();
        settle();
    }
    return lines;
}

QStringList ScreenWalk::walk(const std::vector<Screen>& screens) {
    QStringList lines;
    auto& stack = RouteStack::instance();
    QWidget& window = demo_->app().window();
    PaintedTextsRecording recording;
    // Each screen is read from the size the one before ended at, the sizes walked down and up in
    // turn: no screen is resized back before the next one opens.
    std::vector<QSize> sizes = screenSizes();
    for (const Screen& screen : screens) {
        const size_t depth = stack.entries().size();
        if (!screen.open()) {
            lines << screen.name + QStringLiteral(" | did not open");
            continue;
        }
        settle();
        for (const QSize& size : sizes) {
            window.resize(size);
            settle();
            const QString where =
                QStringLiteral("%1 %2 %3").arg(screen.name).arg(size.width()).arg(account_);
            if (const auto held = sizeFault(window, size))
                lines << faultLines(where, {*held});
            lines << read(where, demo_->app().routes().currentPage(),
                          pictureName(account_, screen.name, size.width()));
            lines << readPresses(screen, where);
        }
        closeOverlays();
        while (stack.entries().size() > depth)
            stack.back();
        settle();
        std::reverse(sizes.begin(), sizes.end());
        for (const Press& press : screen.presses) {
            if (!pressed_.contains(screen.name + QLatin1Char('>') + press.name))
                lines << screen.name + QStringLiteral(" ") + account_ + QStringLiteral(" | ") +
                             press.name + QStringLiteral(" | found at no size");
        }
    }
    return lines;
}

QWidget* visibleButton(QWidget* page, const QString& nameOrCaption) {
    const auto shows = [&nameOrCaption](const QAbstractButton* button) {
        if (button->objectName() == nameOrCaption || button->text() == nameOrCaption)
            return true;
        // The kit's buttons draw their caption in a label of their own.
        const auto captions = button->findChildren<QLabel*>();
        return std::any_of(captions.begin(), captions.end(), [&nameOrCaption](const QLabel* label) {
            return label->text() == nameOrCaption;
        });
    };
    for (auto* button : page->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && shows(button))
            return button;
    }
    return nullptr;
}

Press pressButton(const QString& nameOrCaption) {
    return {nameOrCaption, [nameOrCaption](QWidget* page) {
                QWidget* button = visibleButton(page, nameOrCaption);
                if (!button)
                    return false;
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }};
}

Press pressListOf(const QString& nameOrCaption) {
    return {nameOrCaption + QStringLiteral(" list"), [nameOrCaption](QWidget* page) {
                for (auto* box : page->findChildren<SearchComponent*>()) {
                    if (!box->isVisible() ||
                        (box->objectName() != nameOrCaption && box->shownText() != nameOrCaption))
                        continue;
                    if (QWidget* list = visibleButton(box, QStringLiteral("listButton"))) {
                        QTest::mouseClick(list, Qt::LeftButton);
                        return true;
                    }
                }
                return false;
            }};
}

Press openDrawer() {
    Press press = pressButton(QStringLiteral("openDrawer"));
    press.name = QStringLiteral("drawer");
    press.undoInPlace = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (EndDrawer* drawer = openDrawerOf(window))
                drawer->closeDrawer();
        }
    };
    return press;
}

Press chooseMenuItem(const QString& caption) {
    return {caption, [caption](QWidget* page) {
                // Each menu on its face, or below the narrow width each a submenu of one face.
                QList<QMenu*> menus;
                for (auto* face : page->findChildren<QToolButton*>()) {
                    if (face->isVisible() && face->menu() &&
                        (face->objectName() == QLatin1String("menu") ||
                         face->objectName() == QLatin1String("allMenus")))
                        menus << face->menu();
                }
                while (!menus.isEmpty()) {
                    QMenu* menu = menus.takeFirst();
                    Q_EMIT menu->aboutToShow();
                    for (QAction* action : menu->actions()) {
                        if (action->menu())
                            menus << action->menu();
                        else if (action->text() == caption) {
                            action->trigger();
                            return true;
                        }
                    }
                }
                return false;
            }};
}

} // namespace pos::test
