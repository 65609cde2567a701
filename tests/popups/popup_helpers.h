#pragma once

#include <gmock/gmock.h>

#include "base/format.h"
#include "core/game_manager.h"
#include "core/ui/ui_popup_base.h"
#include "harness/game.h"
#include "harness/table_player.h"
#include "stage/stage_manager.h"

namespace km {

inline int BoosterTotal(const PlayerState& record) {
  return record._hintItemCount + record._undoItemCount + record._shuffleItemCount + record._magicItemCount;
}

inline GAME_STATUS StageStatus() { return StageManager::Instance()->_gameStatus; }

inline void DoubleTap(Game& game, std::string_view path) {
  game.WaitUntil("the button", [&] { return game.CanTap(path); });
  const Vec2 point = *game.TouchPoint(game.Find(path));
  game.TapAt(point);
  game.TapAt(point);
}

/// The first card of the daily draw that shows, or does not show, points; counted from 1, and 0 when there is none.
inline int CardWith(Game& game, bool points, int except = 0) {
  for (int card = 1; card <= 4; ++card) {
    if (card != except && game.Text(Format("ui_popup_daily/{0}/Label", card)).starts_with("x") != points) return card;
  }
  return 0;
}

inline void WatchVideo(Game& game) {
  game.Wait(5);
  game.Tap("AdCard/Close");
  game.Wait(1);
}

}  // namespace km
