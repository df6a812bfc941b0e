#include "app/core/widgets/form_buttons.h"

#include "app/core/constants/colors.h"
#include "app/core/functions/dialogs.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "platform/core/dialog_service.h"
#include "platform/ui/overlay.h"

#include <QHBoxLayout>
#include <QPointer>

namespace pos {

QHBoxLayout* formButtons(const FormButtonsOptions& options) {
    auto* save = new appButton(
        {.caption = QStringLiteral("حفظ"), .onTap = options.onSave, .height = 44, .width = 120});
    save->setObjectName(options.saveName);
    if (const Observable<bool>* saving = options.saving)
        disableWhile(save, *saving);
    auto* cancel = new appButton({.caption = QStringLiteral("الغاء"),
                                  .onTap = options.onCancel,
                                  .color = redColor,
                                  .height = 44,
                                  .width = 120});
    cancel->setObjectName(options.cancelName);
    auto* row = new QHBoxLayout;
    row->addWidget(save, 0, Qt::AlignTop);
    row->addWidget(cancel, 0, Qt::AlignTop);
    row->addStretch(1);
    return row;
}

void confirmDiscard(QWidget* form) {
    QPointer<QWidget> shown(form);
    areYouSure(
        [shown] {
            DialogService::instance()->closeTopDialog();
            if (shown)
                Overlay::closeContaining(shown);
        },
        QStringLiteral("سيتم فقد كل البيانات التي قمت بتسجيلها"), QStringLiteral("تنبيه"));
}

} // namespace pos
