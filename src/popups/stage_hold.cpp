/*
 * Puts the stage on hold for a popup and hands it back, with _preStatus telling whether a hold is
 * open.
 */
#include "popups/stage_hold.h"

#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"

namespace km {

void StageHold::Take() {
  const HeldGameStatus held = StageManager::Instance()->HoldGameStatus(GAME_STATUS::POPUP);
  if (_preStatus == GAME_STATUS::NONE) {
    _preStatus = held.found;
    _changesFound = held.changesFound;
  }
  // Renewed on every call, so that Release compares against the latest hold, not the first.
  _changesSet = held.changesSet;
  UIVillage::Instance()->SwitchParticleEffectAllAge(false);
}

void StageHold::Release() {
  if (_preStatus == GAME_STATUS::NONE) return;
  // The exchange empties _preStatus, which makes a second Release do nothing.
  const HeldGameStatus held{std::exchange(_preStatus, GAME_STATUS::NONE), _changesFound, _changesSet};
  if (StageManager::Instance()->GiveGameStatusBack(held)) UIVillage::Instance()->SwitchParticleEffectAllAge(true);
}

}  // namespace km
