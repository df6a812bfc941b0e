#include "platform/ui/painted_texts.h"

#include <QHash>
#include <QPainter>
#include <QWidget>

namespace pos::painted_texts {

namespace {

struct Recorder {
    bool on = false;
    QHash<const QWidget*, std::vector<PaintedText>> texts;
};

Recorder& recorder() {
    static Recorder instance;
    return instance;
}

} // namespace

void setRecording(bool on) {
    recorder().on = on;
    if (!on)
        recorder().texts.clear();
}

bool recording() {
    return recorder().on;
}

void note(const QPainter& painter, const PaintedText& text) {
    if (!recorder().on)
        return;
    const auto* widget = dynamic_cast<const QWidget*>(painter.device());
    if (!widget)
        return;
    PaintedText placed = text;
    placed.room = painter.transform().mapRect(text.room);
    placed.bounds = painter.transform().mapRect(text.bounds.isEmpty() ? text.room : text.bounds);
    std::vector<PaintedText>& noted = recorder().texts[widget];
    for (PaintedText& earlier : noted) {
        if (earlier.room == placed.room) {
            earlier = std::move(placed);
            return;
        }
    }
    noted.push_back(std::move(placed));
}

std::vector<PaintedText> of(const QWidget* widget) {
    return recorder().texts.value(widget);
}

void clear() {
    recorder().texts.clear();
}

void drawText(QPainter& painter, const QRectF& room, int flags, const QString& shown,
              const QString& whole) {
    painter.drawText(room, flags, shown);
    if (!recorder().on)
        return;
    const TextWrap wrap = flags & Qt::TextWrapAnywhere ? TextWrap::anywhere
                          : flags & Qt::TextWordWrap   ? TextWrap::atWords
                                                       : TextWrap::none;
    note(painter,
         {.text = whole.isNull() ? shown : whole,
          .shown = shown,
          .room = room,
          .font = painter.font(),
          .alignment = Qt::Alignment(flags) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask),
          .wrap = wrap});
}

} // namespace pos::painted_texts
