#include "platform/core/images/static_map.h"

#include "platform/core/http/query_string.h"
#include "platform/core/images/picture_fetch.h"
#include "platform/core/number_text.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace pos {
namespace {

// What the service serves at most: 640 by 640 at scale 1 or 2, addresses of 8,192 characters.
constexpr int kLargestSide = 640;
constexpr qsizetype kLongestAddress = 8192;

// Each side rounded up, then both shrunk alike until the longer one fits.
QSize pictureSize(const QSizeF& pane) {
    int width = int(std::ceil(pane.width()));
    int height = int(std::ceil(pane.height()));
    const int longer = std::max(width, height);
    if (longer > kLargestSide) {
        const double factor = double(kLargestSide) / longer;
        width = std::clamp(int(std::lround(width * factor)), 1, kLargestSide);
        height = std::clamp(int(std::lround(height * factor)), 1, kLargestSide);
    }
    return {width, height};
}

int pictureScale(qreal pixelRatio) {
    return pixelRatio <= 1 ? 1 : 2;
}

} // namespace

QString mapPositionText(const MapPosition& position) {
    return decimalText(position.latitude) + QLatin1Char(',') + decimalText(position.longitude);
}

std::optional<QUrl> staticMapAddress(const StaticMapRequest& request,
                                     const InstallationSettings& settings) {
    if (request.size.width() <= 0 || request.size.height() <= 0)
        return std::nullopt;
    const QSize size = pictureSize(request.size);
    nlohmann::ordered_json params;
    params["key"] = settings.mapsKey.toStdString();
    params["size"] =
        (QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()))
            .toStdString();
    params["scale"] = pictureScale(request.pixelRatio);
    if (request.center)
        params["center"] = mapPositionText(*request.center).toStdString();
    params["zoom"] = request.zoom;
    if (!request.markers.empty()) {
        nlohmann::ordered_json markers = nlohmann::ordered_json::array();
        for (const MapMarker& marker : request.markers)
            markers.push_back((QStringLiteral("label:") + marker.label + QStringLiteral("|color:") +
                               marker.color + QLatin1Char('|') + mapPositionText(marker.position))
                                  .toStdString());
        params["markers"] = std::move(markers);
    }
    const QByteArray address = settings.mapsImageBase.toUtf8() + '?' + http::queryString(params);
    if (address.size() > kLongestAddress)
        return std::nullopt;
    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    if (!isPictureAddress(url))
        return std::nullopt;
    return url;
}

StaticMapLoader::StaticMapLoader(QObject* parent)
    : QObject(parent)
    , network_(new QNetworkAccessManager(this)) {}

StaticMapLoader& StaticMapLoader::instance() {
    static QPointer<StaticMapLoader> loader;
    if (!loader)
        loader = new StaticMapLoader(QCoreApplication::instance());
    return *loader;
}

QCoro::Task<QImage> StaticMapLoader::load(StaticMapRequest request) {
    const std::optional<QUrl> address = staticMapAddress(request);
    if (!address)
        co_return QImage();
    QPointer<StaticMapLoader> guard(this);
    QNetworkRequest picture(*address);
    picture.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    picture.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QImage image = co_await fetchPicture(*network_, picture);
    if (!guard)
        co_return QImage();
    image.setDevicePixelRatio(pictureScale(request.pixelRatio));
    co_return image;
}

} // namespace pos
