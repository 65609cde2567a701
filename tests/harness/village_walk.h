#pragma once

#include "core/game_types.h"
#include "harness/game.h"

namespace km {

/// Moves the lobby's village back to an earlier age by its left arrow, a tile at a time, as a player looks back at a
/// finished age. Each tap waits for the village to rest, as the arrows move it only then; returns once that age rests
/// in the middle as the one that deals are played in.
void LookBackAt(Game& game, AGE_KIND age);

}  // namespace km
