#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace km {

/// Measures the game's frames in its busiest scenes, and gives the report as a table or as JSON. `allocations` tells
/// how often this thread has called operator new.
std::string Bench(const std::function<std::int64_t()>& allocations, bool asJson);

}  // namespace km
