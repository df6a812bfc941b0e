#pragma once

#include "platform/core/observable.h"

#include <QStackedWidget>

namespace pos {

// A screen's content, or a centred progress indicator in its place while `isLoading` holds.
class LoadingSwitch : public QStackedWidget {
    Q_OBJECT
public:
    LoadingSwitch(QWidget* content, const Observable<bool>& isLoading, QWidget* parent = nullptr);

    bool showsLoading() const { return currentIndex() == 0; }
};

} // namespace pos
