#include "app/modules/order_details/order_track.h"

#include "app/models/reading/text_numbers.h"

namespace {

std::optional<double> coordinate(const OptText& text) {
    if (!text)
        return 0.0;
    return reading::parseDecimal(text->toStdString());
}

} // namespace

std::optional<pos::MapPosition> trackPosition(const Track& track) {
    const auto latitude = coordinate(track.latitude);
    const auto longitude = coordinate(track.longitude);
    if (!latitude || !longitude)
        return std::nullopt;
    return pos::MapPosition{*latitude, *longitude};
}

pos::StaticMapRequest trackMap(const pos::MapPosition& position, QSizeF size, qreal pixelRatio) {
    return {.size = size,
            .pixelRatio = pixelRatio,
            .center = position,
            .zoom = 15,
            .markers = {{QStringLiteral("X"), QStringLiteral("red"), position}}};
}

QUrl mapsSiteLink(const pos::MapPosition& position, const pos::InstallationSettings& settings) {
    const QByteArray place = QUrl::toPercentEncoding(pos::mapPositionText(position));
    return QUrl(settings.mapsSite + QString::fromLatin1(place));
}
