#include "popups/stage_hold.h"

#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"

namespace km {

void StageHold::Take() {
  StageManager& stage = *StageManager::Instance();
  if (_preStatus == GAME_STATUS::NONE) _preStatus = stage._gameStatus;
  stage.SetGameStatus(GAME_STATUS::POPUP);
  UIVillage::Instance()->SwitchParticleEffectAllAge(false);
}

void StageHold::Release() {
  if (_preStatus == GAME_STATUS::NONE) return;
  UIVillage::Instance()->SwitchParticleEffectAllAge(true);
  StageManager::Instance()->SetGameStatus(std::exchange(_preStatus, GAME_STATUS::NONE));
}

}  // namespace km
