#include "app/desktop_services.h"

#include "app/modules/home/components/home_board_dialogs.h"
#include "app/modules/home/components/new_order_dialog.h"
#include "app/modules/home/components/printing_window_dialogs.h"
#include "platform/ui/desktop_url_opener.h"
#include "platform/ui/dialog_print_service.h"
#include "platform/ui/file_dialog_image_picker.h"
#include "platform/ui/media_audio_player.h"

namespace pos {

class DesktopServices {
public:
    explicit DesktopServices(QWidget& window)
        : picker(&window)
        , printer(&window) {
        UrlOpener::install(&browser);
        ImagePicker::install(&picker);
        AudioPlayer::install(&audio);
        NewOrderAlertPresenter::install(&newOrderDialogs);
        PrintingWindowPresenter::install(&printingWindows);
        BoardDialogs::install(&boardDialogs);
        PrintService::install(&printer);
    }

    DesktopUrlOpener browser;
    FileDialogImagePicker picker;
    MediaAudioPlayer audio;
    NewOrderDialogs newOrderDialogs;
    PrintingWindowDialogs printingWindows;
    HomeBoardDialogs boardDialogs;
    DialogPrintService printer;
};

void DesktopServicesDeleter::operator()(DesktopServices* services) const {
    delete services;
}

InstalledDesktopServices installDesktopServices(QWidget& window) {
    return InstalledDesktopServices(new DesktopServices(window));
}

} // namespace pos
