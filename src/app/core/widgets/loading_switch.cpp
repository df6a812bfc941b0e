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
    follow(isLoading, this, [this](bool loading) { setCurrentIndex(loading ? 0 : 1); });
}

} // namespace pos
