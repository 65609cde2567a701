#pragma once

#include <gmock/gmock.h>

#include "harness/game.h"

namespace km {

/// Options that hold the game at its title, where everything but the stage is in place.
inline GameOptions AtTitle(GameOptions options = {}) {
  options.start = GameOptions::Start::Title;
  return options;
}

/// Launches again without a word of goodbye, as far as the title.
inline void RestartToTitle(Game& game) {
  game.Kill();
  game.Launch();
  game.WaitForScene("Title");
}

}  // namespace km
