#pragma once

#include "app/models/order/order_details_model.h"
#include "platform/core/images/static_map.h"

#include <QUrl>
#include <optional>

// Where the order's delivery track stands. Both texts must read as decimal numbers before they
// go into an address; a missing one counts as 0. None when either text is not a number.
std::optional<pos::MapPosition> trackPosition(const Track& track);

// The track's map: zoom 15 and one red X at the position, in a pane of that size.
pos::StaticMapRequest trackMap(const pos::MapPosition& position, QSizeF size = {},
                               qreal pixelRatio = 1);

// The external maps site's link to the position: the installation's mapsSite, which ends in
// its own query key, followed by "<lat>,<lng>".
QUrl mapsSiteLink(const pos::MapPosition& position,
                  const pos::InstallationSettings& settings = pos::installationSettings());
