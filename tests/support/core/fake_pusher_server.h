#pragma once

#include "realtime/pusher_server.h"

namespace pos::test {

// The tests' real-time server: the demo back-end's own, on a free loopback port.
using FakePusherServer = pos::PusherServer;

} // namespace pos::test
