#include "support/ui/overlays.h"

#include "platform/core/clock.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

namespace pos::test {

namespace {

// The content and everything inside it, of one widget type, in layout order.
template <typename T> QList<T*> within(const pos::Overlay* overlay) {
    QList<T*> found = overlay->content()->findChildren<T*>();
    if (auto* self = qobject_cast<T*>(overlay->content()))
        found.prepend(self);
    return found;
}

class PausingClock final : public pos::Clock {
public:
    QDateTime now() const override {
        moment_ = moment_.addDays(1);
        return moment_;
    }
    void every(std::chrono::milliseconds, QObject*, std::function<void()>) override {}

private:
    mutable QDateTime moment_{QDate(2024, 3, 7), QTime(12, 0)};
};

} // namespace

const pos::Clock& overlayClock() {
    static PausingClock clock;
    return clock;
}

QList<pos::Overlay*> showingOverlays() {
    auto* host = pos::OverlayHost::instance();
    return host ? host->showing() : QList<pos::Overlay*>{};
}

pos::Overlay* topOverlay() {
    const auto list = showingOverlays();
    return list.isEmpty() ? nullptr : list.last();
}

QStringList overlayTexts(const pos::Overlay* overlay) {
    QStringList texts;
    for (const QLabel* label : within<QLabel>(overlay)) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

QStringList overlayButtons(const pos::Overlay* overlay) {
    QStringList captions;
    for (const QAbstractButton* button : within<QAbstractButton>(overlay))
        captions << button->text();
    return captions;
}

QAbstractButton* overlayButton(const pos::Overlay* overlay, const QString& caption) {
    for (QAbstractButton* button : within<QAbstractButton>(overlay)) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

bool pressOverlayButton(pos::Overlay* overlay, const QString& caption) {
    QAbstractButton* button = overlayButton(overlay, caption);
    if (button == nullptr)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

void tapOutside(pos::Overlay* overlay) {
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(2, 2));
}

void closeOverlays() {
    for (pos::Overlay* overlay : showingOverlays())
        overlay->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace pos::test
