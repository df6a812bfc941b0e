#pragma once

#include <QString>
#include <exception>

// What a cashier reads when a request failed: one short Arabic sentence naming the kind of
// failure. The technical detail (the request, the network's own words) belongs in the log.
QString failureText(const std::exception& failure);
