#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace pos {

// The values chosen when the system is installed, not part of any vendor's configuration. They
// come from an INI file over the defaults compiled into the resources.
struct InstallationSettings {
    QUrl apiBaseUrl;
    QString website;
    QString inspectorPassword; // secret
    QString mapsKey;           // secret
    QString mapsSite;
    // The static-map service's picture address; the maps key travels in its query.
    QString mapsImageBase;
    QString realtimeKey; // secret
    QString realtimeHost;
    QString appTitleSuffix;
    QString currencySuffix;
    int requestTimeoutSeconds = 30;
    // When set, printed documents go into this folder as numbered PDFs instead of to a printer.
    QString printCaptureDir;

    // The compiled-in defaults.
    static InstallationSettings defaults();

    // The defaults overlaid by the INI text `text`; on a malformed value, none and `error` names
    // the key (never a secret's value).
    static std::optional<InstallationSettings> parse(const QByteArray& text, QString* error);
};

// Loads the settings for the process from the file named by "--settings FILE" (or
// "--settings=FILE") among `arguments`, else by POS_SETTINGS in `environment`, else the defaults,
// and installs them. Returns an empty text on success, otherwise the refusal to show the user.
QString loadInstallationSettings(
    const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The process-wide settings (the defaults until something is installed).
const InstallationSettings& installationSettings();
void setInstallationSettings(const InstallationSettings& settings);

} // namespace pos
