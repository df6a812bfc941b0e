#include "app/core/widgets/loading_switch.h"

#include "app/core/widgets/progress_indicator.h"

#include <QVBoxLayout>

namespace pos {

LoadingSwitch::LoadingSwitch(QWidget* content, const Observable<bool>& isLoading, QWidget* parent)
    : QStackedWidget(parent) {
    auto* loading = new QWidget;
    auto* centre = new QVBoxLayout(loading);
    centre->addWidget(new ProgressIndicator, 0, Qt::AlignCenter);
    addWidget(loading);
    addWidget(content);
    setCurrentIndex(isLoading() ? 0 : 1);
    connect(&isLoading, &ObservableBase::changed, this,
            [this, &isLoading] { setCurrentIndex(isLoading() ? 0 : 1); });
}

} // namespace pos
