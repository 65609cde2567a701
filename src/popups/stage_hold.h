#pragma once

#include "core/game_types.h"

namespace km {

/// Keeps the stage in the status POPUP, with the village's effects off, while a popup lies over it.
class StageHold {
 public:
  /// A second call keeps the status that the first one found.
  void Take();
  /// Gives the stage its status and its effects back.
  void Release();

  GAME_STATUS _preStatus = GAME_STATUS::NONE;
};

}  // namespace km
