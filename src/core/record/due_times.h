#pragma once

#include <cstdint>

#include "base/date_time.h"

// How far ahead of now the game sets the due times of the player record. One further ahead, which only a damaged
// record, another device's clock or a clock set back gives, would lock its reward away or show more time than there
// is, so the load and the running game both bring it back to now plus its interval.

namespace km {

/// The lobby's free points are locked for as long as the settings say, and never for less than no time.
TimeSpan FreePointLock();
/// More than all the double-point rewards of a week add up to, and the most that their countdown shows.
TimeSpan DoublePointReach();

/// True when it moved the due time.
bool PullBackDueTime(std::int64_t& due, DateTime now, TimeSpan interval);

}  // namespace km
