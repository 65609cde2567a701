/*
 * Goes back one age per tap, and taps again only once the selected age has dropped by exactly one
 * and the village rests.
 */
#include "harness/village_walk.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "stage/village/ui_village.h"

namespace km {

void LookBackAt(Game& game, AGE_KIND age) {
  const UIVillage& village = *UIVillage::Instance();
  const auto rests = [&village] { return GameManager::Instance()->CAN_SCROLL_DRAG && village.RestsOnCurrentAge(); };
  game.WaitUntil("the village to rest", rests);
  // An age equal to the selected one passes and needs no tap; a later one throws, since the loop
  // below only counts down.
  if (village._selectedId < ToInt(age)) {
    throw HarnessError(fmt::format("age {} lies ahead of the village's {}", ToInt(age), village._selectedId));
  }
  while (village._selectedId > ToInt(age)) {
    const int before = village._selectedId - 1;
    game.Tap("VillagePanel/Object/Left");
    game.WaitUntil(fmt::format("the village to rest on age {}", before),
                   [&] { return rests() && village._selectedId == before; });
  }
}

}  // namespace km
