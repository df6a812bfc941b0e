#pragma once

#include "platform/core/navigation/route_stack.h"

#include <vector>

// The application's named routes, in order: each with its screen and its own binding.
class AppPages {
public:
    static const std::vector<pos::RoutePage>& routes();
};
