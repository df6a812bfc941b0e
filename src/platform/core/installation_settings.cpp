#include "platform/core/installation_settings.h"

#include "platform/core/host_address.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <map>

// The defaults live in pos_core's resources; a static library's resources must be registered
// by name before their first use.
static void registerCoreResources() {
    Q_INIT_RESOURCE(core_assets);
}

namespace pos {
namespace {

InstallationSettings& current() {
    static InstallationSettings settings = InstallationSettings::defaults();
    return settings;
}

bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

QString checkApiBaseUrl(const QString& text, QUrl* out) {
    const QUrl url(text, QUrl::StrictMode);
    if (!isWebAddress(url) || !url.path().endsWith(QLatin1Char('/')) || url.hasQuery() ||
        url.hasFragment())
        return QStringLiteral("apiBaseUrl must be an absolute https address whose path ends in "
                              "\"/\" (\"%1\")")
            .arg(text);
    // The bearer token travels on this connection: cleartext only where it never leaves the
    // machine.
    if (url.scheme() != QLatin1String("https") && !isLoopbackHost(url.host()))
        return QStringLiteral("apiBaseUrl must use https (http is allowed only for a loopback "
                              "host): \"%1\"")
            .arg(text);
    *out = url;
    return {};
}

QString checkWebAddress(const char* key, const QString& text, QString* out) {
    if (!isWebAddress(QUrl(text, QUrl::StrictMode)))
        return QStringLiteral("%1 must be an absolute http or https address (\"%2\")")
            .arg(QLatin1String(key), text);
    *out = text;
    return {};
}

// The maps key travels in the picture's address: cleartext only where it never leaves the
// machine, and no query of its own for the request's to collide with.
QString checkMapsImageBase(const QString& text, QString* out) {
    const QUrl url(text, QUrl::StrictMode);
    if (!isWebAddress(url) || url.hasQuery() || url.hasFragment() ||
        (url.scheme() != QLatin1String("https") && !isLoopbackHost(url.host())))
        return QStringLiteral("mapsImageBase must be an https address without a query (http is "
                              "allowed only for a loopback host): \"%1\"")
            .arg(text);
    *out = text;
    return {};
}

QString checkHost(const QString& text, QString* out) {
    const QUrl url(QStringLiteral("wss://") + text + QStringLiteral("/"), QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        url.path() != QLatin1String("/"))
        return QStringLiteral("realtimeHost must be a host name (\"%1\")").arg(text);
    *out = text;
    return {};
}

QString checkTimeout(const QString& text, int* out) {
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds < 1 || seconds > 3600)
        return QStringLiteral("requestTimeoutSeconds must be a whole number of seconds from 1 to "
                              "3600 (\"%1\")")
            .arg(text);
    *out = seconds;
    return {};
}

QString checkFolder(const char* key, const QString& text, QString* out) {
    if (!text.isEmpty() && !QDir::isAbsolutePath(text))
        return QStringLiteral("%1 must be an absolute folder path or empty (\"%2\")")
            .arg(QLatin1String(key), text);
    *out = text;
    return {};
}

using Apply = std::function<QString(InstallationSettings&, const QString&)>;

Apply plain(QString InstallationSettings::*field) {
    return [field](InstallationSettings& s, const QString& value) {
        s.*field = value;
        return QString();
    };
}

Apply webAddress(const char* key, QString InstallationSettings::*field) {
    return [key, field](InstallationSettings& s, const QString& value) {
        return checkWebAddress(key, value, &(s.*field));
    };
}

const std::map<QString, Apply>& appliers() {
    static const std::map<QString, Apply> table = {
        {QStringLiteral("apiBaseUrl"),
         [](InstallationSettings& s, const QString& v) {
             return checkApiBaseUrl(v, &s.apiBaseUrl);
         }},
        {QStringLiteral("website"), webAddress("website", &InstallationSettings::website)},
        {QStringLiteral("inspectorPassword"), plain(&InstallationSettings::inspectorPassword)},
        {QStringLiteral("mapsKey"), plain(&InstallationSettings::mapsKey)},
        {QStringLiteral("mapsSite"), webAddress("mapsSite", &InstallationSettings::mapsSite)},
        {QStringLiteral("mapsImageBase"),
         [](InstallationSettings& s, const QString& v) {
             return checkMapsImageBase(v, &s.mapsImageBase);
         }},
        {QStringLiteral("realtimeKey"), plain(&InstallationSettings::realtimeKey)},
        {QStringLiteral("realtimeHost"),
         [](InstallationSettings& s, const QString& v) { return checkHost(v, &s.realtimeHost); }},
        {QStringLiteral("appTitleSuffix"), plain(&InstallationSettings::appTitleSuffix)},
        {QStringLiteral("currencySuffix"), plain(&InstallationSettings::currencySuffix)},
        {QStringLiteral("requestTimeoutSeconds"),
         [](InstallationSettings& s, const QString& v) {
             return checkTimeout(v, &s.requestTimeoutSeconds);
         }},
        {QStringLiteral("printCaptureDir"),
         [](InstallationSettings& s, const QString& v) {
             return checkFolder("printCaptureDir", v, &s.printCaptureDir);
         }},
    };
    return table;
}

// A deliberately small INI reader: "key=value" lines, comments starting with ";" or "#", and the
// [General] section only. Values are taken verbatim (QSettings would split them at commas and
// decode escapes, which would change addresses such as mapsSite).
bool applyIni(InstallationSettings& settings, const QByteArray& text, QString* error) {
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (line.compare(QStringLiteral("[General]"), Qt::CaseInsensitive) != 0) {
                *error = QStringLiteral("line %1: only the [General] section is read").arg(i + 1);
                return false;
            }
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            *error = QStringLiteral("line %1: expected key=value").arg(i + 1);
            return false;
        }
        const QString key = line.left(eq).trimmed();
        const auto applier = appliers().find(key);
        if (applier == appliers().end()) {
            *error = QStringLiteral("unknown setting \"%1\"").arg(key);
            return false;
        }
        const QString problem = applier->second(settings, line.mid(eq + 1).trimmed());
        if (!problem.isEmpty()) {
            *error = problem;
            return false;
        }
    }
    return true;
}

} // namespace

InstallationSettings InstallationSettings::defaults() {
    registerCoreResources();
    QFile file(QStringLiteral(":/default_settings.ini"));
    InstallationSettings settings;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !applyIni(settings, file.readAll(), &error))
        qFatal("the compiled-in default settings are unreadable: %s", qPrintable(error));
    return settings;
}

std::optional<InstallationSettings> InstallationSettings::parse(const QByteArray& text,
                                                                QString* error) {
    InstallationSettings settings = defaults();
    if (!applyIni(settings, text, error))
        return std::nullopt;
    return settings;
}

QString loadInstallationSettings(const QStringList& arguments,
                                 const QProcessEnvironment& environment) {
    QString path = environment.value(QStringLiteral("POS_SETTINGS"));
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--settings")) {
            if (i + 1 >= arguments.size())
                return QStringLiteral("--settings needs a file name");
            path = arguments[++i];
        } else if (arguments[i].startsWith(QLatin1String("--settings="))) {
            path = arguments[i].mid(int(sizeof("--settings=")) - 1);
        }
    }
    if (path.isEmpty()) {
        setInstallationSettings(InstallationSettings::defaults());
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the settings file \"%1\": %2")
            .arg(path, file.errorString());
    QString error;
    const auto settings = InstallationSettings::parse(file.readAll(), &error);
    if (!settings)
        return QStringLiteral("settings file \"%1\": %2").arg(path, error);
    setInstallationSettings(*settings);
    return {};
}

const InstallationSettings& installationSettings() {
    return current();
}

void setInstallationSettings(const InstallationSettings& settings) {
    current() = settings;
}

} // namespace pos
