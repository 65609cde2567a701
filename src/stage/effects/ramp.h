#pragma once

#include <functional>

#include "engine/routine.h"

namespace km {

/// Calls `apply` once a frame with a progress that rises from 0 over scaled `seconds`, and last with exactly 1. It goes
/// straight to that last call once `skip` holds.
Routine Ramp(float seconds, std::function<void(float)> apply, std::function<bool()> skip = {});

/// A counter's reading on its way between two numbers.
int CountAt(int from, int to, float progress);

}  // namespace km
