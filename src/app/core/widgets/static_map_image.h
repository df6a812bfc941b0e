#pragma once

#include "platform/core/images/static_map.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace pos {

// A static map filling its pane, scaled to fit without cropping. It asks for a picture of its own
// size once it has settled, and again after it is resized; the latest picture asked for wins.
// A map that cannot be had leaves the pane empty.
class StaticMapImage : public QWidget {
    Q_OBJECT
public:
    // `map` says what to show; its size and pixel ratio are this widget's own.
    explicit StaticMapImage(StaticMapRequest map,
                            StaticMapLoader& loader = StaticMapLoader::instance(),
                            QWidget* parent = nullptr);

    bool showsMap() const { return !picture_.isNull(); }

Q_SIGNALS:
    // A load has ended, with a picture or without one.
    void settled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> fetch();

    StaticMapRequest map_;
    StaticMapLoader& loader_;
    QTimer settle_;
    QSize asked_;
    quint64 latest_ = 0;
    QImage picture_;
};

} // namespace pos
