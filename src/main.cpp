#include "app/modules/home/components/new_order_dialog.h"
#include "app/modules/home/components/printing_window_dialogs.h"
#include "app/my_app.h"
#include "platform/core/audio.h"
#include "platform/core/document/print_service.h"
#include "platform/core/image_picker.h"
#include "platform/core/installation_settings.h"
#include "platform/core/url_opener.h"
#include "platform/ui/desktop_url_opener.h"
#include "platform/ui/dialog_print_service.h"
#include "platform/ui/file_dialog_image_picker.h"
#include "platform/ui/media_audio_player.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The key-value store (QSettings) is ready once the application has its names.
    QCoreApplication::setOrganizationName(QStringLiteral("Tendro"));
    QCoreApplication::setApplicationName(QStringLiteral("pos"));
    MyApp::applyTheme();

    int code = 0;
    const QString refusal = pos::loadInstallationSettings(QCoreApplication::arguments());
    // Without usable settings there is nothing to talk to: say why and do nothing else.
    if (!refusal.isEmpty())
        return MyApp::refuseToStart(refusal);
    {
        const pos::InstallationSettings& settings = pos::installationSettings();
        MyApp window(settings.appTitleSuffix, settings.inspectorPassword);
        pos::DesktopUrlOpener browser;
        pos::FileDialogImagePicker picker(&window);
        pos::MediaAudioPlayer audio;
        pos::NewOrderDialogs newOrderDialogs;
        pos::PrintingWindowDialogs printingWindows;
        pos::DialogPrintService printer(&window);
        pos::UrlOpener::install(&browser);
        pos::ImagePicker::install(&picker);
        pos::AudioPlayer::install(&audio);
        NewOrderAlertPresenter::install(&newOrderDialogs);
        PrintingWindowPresenter::install(&printingWindows);
        pos::PrintService::install(&printer);
        window.show();
        // Each service forgets its installation as it goes at the end of this scope.
        code = QApplication::exec();
    }
    // Controllers released with the last screens are deleted before the application goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
