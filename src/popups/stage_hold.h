#pragma once

#include "core/game_types.h"

namespace km {

/// Keeps the stage in the status POPUP, with the village's effects off, while a popup lies over it.
class StageHold {
 public:
  /// A second call keeps the status that the first one found.
  void Take();
  /// Gives the stage its status and its effects back, unless another screen has set a status since: that screen has
  /// them now.
  void Release();

  /// What the first call found.
  GAME_STATUS _preStatus = GAME_STATUS::NONE;

 private:
  int _changesFound = 0, _changesSet = 0;
};

}  // namespace km
