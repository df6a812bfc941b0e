#pragma once

#include "platform/core/installation_settings.h"

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

class QNetworkAccessManager;

namespace pos {

struct MapPosition {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const MapPosition&) const = default;
};

// A pin on the map: its letter, its colour as the service names colours ("red", "0xf44336").
struct MapMarker {
    QString label;
    QString color;
    MapPosition position;
};

// What a static map shows, and the pane it fills.
struct StaticMapRequest {
    // The pane in logical pixels.
    QSizeF size = {};
    qreal pixelRatio = 1;
    std::optional<MapPosition> center = {};
    int zoom = 15;
    std::vector<MapMarker> markers = {};
};

// A position as the map service and the maps site read it: "<lat>,<lng>".
QString mapPositionText(const MapPosition& position);

// The picture's address under the installation's mapsImageBase, with the maps key. None for an
// empty pane, or when the address would pass the 8,192 characters the service accepts.
std::optional<QUrl> staticMapAddress(const StaticMapRequest& request,
                                     const InstallationSettings& settings = installationSettings());

// Fetches static map pictures. The address holds the maps key, so nothing here is cached, logged
// or handed on; like every picture, none of the API's headers goes with it.
class StaticMapLoader : public QObject {
    Q_OBJECT
public:
    explicit StaticMapLoader(QObject* parent = nullptr);

    // The loader of the process.
    static StaticMapLoader& instance();

    // The picture, at the request's scale; a null image when there is no address or no picture.
    QCoro::Task<QImage> load(StaticMapRequest request);

private:
    QNetworkAccessManager* network_;
};

} // namespace pos
