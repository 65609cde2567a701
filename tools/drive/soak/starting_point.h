#pragma once

#include "drive/soak/dice.h"
#include "harness/game.h"

namespace km::soak {

/// A new player, or one who is somewhere in the game and often just short of something that takes weeks to reach.
GameOptions RandomStartingPoint(Dice& dice);

}  // namespace km::soak
